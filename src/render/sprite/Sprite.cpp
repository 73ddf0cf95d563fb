/*
 * Loads one linearly filtered texture and draws it as an immediate-mode quad. The constructor
 * copies the picture's pixel size, which sets the quad's corners, while the texture coordinates
 * come from the texture's ratios at each draw. Both draw methods bind, shift the current matrix,
 * emit the quad from the origin and undo the shifts in reverse order, since no matrix is pushed.
 */
#include "render/sprite/Sprite.h"

#include <GL/gl.h>

#include "render/texture/TextureLoader.h"
#include "util/Errors.h"
#include "util/Log.h"
#include "util/Process.h"

namespace lumenfell::render {

Sprite::Sprite(std::string_view ref) : texture_(nullptr), width_(0), height_(0) {
    try {
        texture_ = TextureLoader::get().getTextureLinear(ref);
    } catch (const util::IoError& failure) {
        util::Log::log("Unable to load texture: " + std::string(ref));
        util::Log::log(failure);
        util::exitProcess(util::kExitFatal);
    }
    // A placeholder (deferred loading on) fails here: a sprite needs its size now.
    width_ = texture_->getImageWidth();
    height_ = texture_->getImageHeight();
}

int Sprite::getWidth() const {
    return width_;
}

int Sprite::getHeight() const {
    return height_;
}

void Sprite::setFlipX(bool flip) {
    flipx_ = flip;
}

// `s0` is the left edge's s and the right edge gets w - s0: with w = 0.75, passing 0 runs from 0
// to 0.75, while passing 0.75 runs from 0.75 to 0 and mirrors the picture.
void Sprite::quad(float s0) const {
    const float w = texture_->getWidth();
    const float h = texture_->getHeight();
    const auto width = static_cast<float>(width_);
    const auto height = static_cast<float>(height_);
    glBegin(GL_QUADS);
    glTexCoord2f(s0, 0.0F);
    glVertex3f(0.0F, 0.0F, 0.0F);
    glTexCoord2f(s0, h);
    glVertex3f(0.0F, height, 0.0F);
    glTexCoord2f(w - s0, h);
    glVertex3f(width, height, 0.0F);
    glTexCoord2f(w - s0, 0.0F);
    glVertex3f(width, 0.0F, 0.0F);
    glEnd();
}

void Sprite::draw(int x, int y) {
    texture_->bind();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0F);
    quad(flipx_ ? texture_->getWidth() : 0.0F);
    glTranslatef(-static_cast<float>(x), -static_cast<float>(y), 0.0F);
}

void Sprite::drawRotated(int x, int y, float angle) {
    // Integer halves: a sprite 5 pixels wide turns about 2, not 2.5.
    const auto halfWidth = static_cast<float>(width_ / 2);
    const auto halfHeight = static_cast<float>(height_ / 2);
    texture_->bind();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0F);
    glRotatef(angle, 0.0F, 0.0F, 1.0F);
    // GL applies the latest transform to the vertices first: the centre goes to the origin, then
    // comes the turn, then the move to (x, y).
    glTranslatef(-halfWidth, -halfHeight, 0.0F);
    quad(0.0F);
    glTranslatef(halfWidth, halfHeight, 0.0F);
    glRotatef(-angle, 0.0F, 0.0F, 1.0F);
    glTranslatef(-static_cast<float>(x), -static_cast<float>(y), 0.0F);
}

}  // namespace lumenfell::render
