/*
 * Turns tile numbers into texture coordinates and emits one quad for each tile. The constructor
 * loads the sheet and works out a tile's share of the image, from which each drawing method
 * derives its left, right, top and bottom coordinates. The draw() overloads bind the texture, open
 * their own GL_QUADS run and move the matrix to (x, y) and back, whereas drawQuad() relies on the
 * caller for the bind and the open run.
 */
#include "render/sprite/SpriteSheet.h"

#include <GL/gl.h>

#include <cmath>
#include <limits>

#include "render/texture/TextureLoader.h"
#include "util/Errors.h"
#include "util/Log.h"
#include "util/Numbers.h"
#include "util/Process.h"

namespace lumenfell::render {

namespace {

// Corner positions are summed wide so that no sum overflows.
float sum(int a, int b) {
    return static_cast<float>(static_cast<long long>(a) + b);
}

}  // namespace

SpriteSheet::SpriteSheet(std::string_view ref, float tw, float th)
    : texture(nullptr), width(0), height(0), tileWidth(0.0F), tileHeight(0.0F), tw(tw), th(th) {
    TextureLoader& store = TextureLoader::get();
    try {
        // With deferral off the store returns a real texture, never a placeholder, so the sizes
        // can be read straight away. The previous setting is put back so that a sheet made during
        // boot leaves later textures deferred.
        const bool deferred = store.getDeferredLoading();
        store.setDeferredLoading(false);
        texture = store.getTextureLinear(ref);
        store.setDeferredLoading(deferred);
        width = texture->getImageWidth();
        height = texture->getImageHeight();
    } catch (const util::IoError& failure) {
        util::Log::log("Unable to load sprite sheet: " + std::string(ref));
        util::Log::log(failure);
        util::exitProcess(util::kExitFatal);
    }
    // A 16-pixel tile in a 256-pixel image is 16 / 256 = 0.0625 of the texture.
    tileWidth = tw / static_cast<float>(width);
    tileHeight = th / static_cast<float>(height);
}

void SpriteSheet::draw(int x, int y, int tx, int ty, float scale) {
    // The scaled size is cut to whole pixels: a tile 9 wide at scale 1.5 is 13.5 and draws 13
    // wide.
    draw(x, y, tx, ty, util::truncateToInt(tw * scale), util::truncateToInt(th * scale));
}

void SpriteSheet::draw(int x, int y, int tx, int ty) {
    draw(x, y, tx, ty, util::truncateToInt(tw), util::truncateToInt(th));
}

void SpriteSheet::draw(int x, int y, int tx, int ty, int w, int h) {
    const float s0 = tileWidth * static_cast<float>(tx);
    // The right edge is the left edge of tile tx + 1: with tileWidth 0.0625, tile 3 runs from
    // 0.1875 to 0.25.
    const float s1 = tileWidth * sum(tx, 1);
    const float t0 = static_cast<float>(ty) * tileHeight;
    const float t1 = static_cast<float>(ty) * tileHeight + tileHeight;
    texture->bind();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0F);
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    glVertex2f(0.0F, 0.0F);
    glTexCoord2f(s0, t1);
    glVertex2f(0.0F, static_cast<float>(h));
    glTexCoord2f(s1, t1);
    glVertex2f(static_cast<float>(w), static_cast<float>(h));
    glTexCoord2f(s1, t0);
    glVertex2f(static_cast<float>(w), 0.0F);
    glEnd();
    glTranslatef(-static_cast<float>(x), -static_cast<float>(y), 0.0F);
}

void SpriteSheet::drawQuad(int x, int y, int tx, int ty, float scale) {
    drawQuad(x, y, tx, ty, util::truncateToInt(tw * scale), util::truncateToInt(th * scale));
}

// GL allows no matrix change between glBegin and glEnd, so the position is added to each corner
// here instead of being translated as in draw(). Corners go top-left, bottom-left, bottom-right,
// top-right, and the run stays open for the next tile.
void SpriteSheet::drawQuad(int x, int y, int tx, int ty, int w, int h) {
    const float s0 = tileWidth * static_cast<float>(tx);
    const float s1 = tileWidth * sum(tx, 1);
    const float t0 = static_cast<float>(ty) * tileHeight;
    const float t1 = static_cast<float>(ty) * tileHeight + tileHeight;
    glTexCoord2f(s0, t0);
    glVertex2f(static_cast<float>(x), static_cast<float>(y));
    glTexCoord2f(s0, t1);
    glVertex2f(static_cast<float>(x), sum(y, h));
    glTexCoord2f(s1, t1);
    glVertex2f(sum(x, w), sum(y, h));
    glTexCoord2f(s1, t0);
    glVertex2f(sum(x, w), static_cast<float>(y));
}

void SpriteSheet::draw(int x, int y, int tx, int ty, const Color& top, const Color& bottom) {
    const float s0 = tileWidth * static_cast<float>(tx);
    const float s1 = tileWidth * sum(tx, 1);
    const float t0 = static_cast<float>(ty) * tileHeight;
    const float t1 = static_cast<float>(ty) * tileHeight + tileHeight;
    texture->bind();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0F);
    glBegin(GL_QUADS);
    // A vertex takes the colour current when it is issued, so each colour is bound before the
    // corners it belongs to.
    top.bind();
    glTexCoord2f(s0, t0);
    glVertex2f(0.0F, 0.0F);
    bottom.bind();
    glTexCoord2f(s0, t1);
    // The tile size is used as the float it is, not cut to whole pixels as in the other draw()
    // overloads.
    glVertex2f(0.0F, th);
    glTexCoord2f(s1, t1);
    glVertex2f(tw, th);
    // The last corner is on the upper edge again, so `top` has to come back after `bottom`.
    top.bind();
    glTexCoord2f(s1, t0);
    glVertex2f(tw, 0.0F);
    glEnd();
    glTranslatef(-static_cast<float>(x), -static_cast<float>(y), 0.0F);
}

}  // namespace lumenfell::render
