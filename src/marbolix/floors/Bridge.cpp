/*
 * Fades a translucent deck in and out and scrolls its texture. setPresent() sets the direction and
 * plays the sound; update() then moves fade towards 0.3 or 0 and advances the scroll. fade decides
 * both what is drawn and which shape getShape() returns, so sight and support begin and end
 * together. The top and the edges are drawn in separate passes from separate lists.
 */
#include "marbolix/floors/Bridge.h"

#include <GL/gl.h>

#include <cmath>

#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

constexpr float kFull = 0.3F;
constexpr float kFadeRate = 0.001F;
// In texture lengths a millisecond: one whole repeat takes 2000 ms, which is two level units on
// the deck.
constexpr float kScrollRate = 0.0005F;
// The deck lies this far below the floors around it.
constexpr float kDeck = -0.1F;

}  // namespace

void Bridge::init() {
    noise = sound::SoundStore::get().getOgg("res/sounds/teleport.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/plasma.tga");
}

Bridge::Bridge(std::optional<std::string> bridgeId, float x, float y, float width, float height,
               float thickness)
    : Floor(std::move(bridgeId)) {
    box.set(x, y, width, height);
    h = -thickness;
}

// Tests fade rather than present, so a bridge switched off still carries the ball while it fades.
// Comparing with exactly 0 works because update() clamps to that value.
Shape* Bridge::getShape() {
    return fade != 0.0F ? &box : &gone;
}

// Asking again for the current state does nothing, so this can be called every step without
// repeating the sound.
void Bridge::setPresent(bool on) {
    if (on == present) {
        return;
    }
    present = on;
    playEffect(noise, 1.7F, 0.15F);
}

void Bridge::update(GlobalEmitter& /*emitter*/, int delta, float /*rx*/, float /*ry*/) {
    const float d = static_cast<float>(delta);
    if (present && fade < kFull) {
        fade += kFadeRate * d;
        if (fade > kFull) {
            fade = kFull;
        }
    }
    if (!present && fade > 0.0F) {
        fade -= kFadeRate * d;
        if (fade < 0.0F) {
            fade = 0.0F;
        }
    }
    // The texture repeats every unit, so the offset is kept within one: run on for
    // ever, a float would lose the small steps and the scroll would stall.
    toffset = std::fmod(toffset - kScrollRate * d, 1.0F);
}

// h is stored negative, so a thickness of 0.5 is kept as -0.5 and negated again here. The copy
// starts absent, whatever this bridge is doing; a failure gives null.
std::unique_ptr<MapElement> Bridge::copy(Map& /*map*/) const {
    try {
        return std::make_unique<Bridge>(id, box.getX(), box.getY(), box.getWidth(), box.getHeight(),
                                        -h);
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        return nullptr;
    }
}

void Bridge::renderImpl(int /*delta*/, bool /*reflected*/) {
    if (fade == 0.0F) {
        return;
    }
    glEnable(GL_BLEND);
    glColor4f(0.0F, 0.0F, 1.0F, fade);
    // Scrolling moves the texture matrix, so the list of the top stays as recorded. The matrix is
    // popped afterwards and the mode set back to modelview, because later transforms would
    // otherwise move textures instead of geometry.
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glTranslatef(0.0F, toffset, 0.0F);
    glMatrixMode(GL_MODELVIEW);
    if (texture != nullptr) {
        texture->bind();
    }
    top.draw([this] { renderBox(); });
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glColor4f(1.0F, 1.0F, 1.0F, 0.5F);
    glDisable(GL_BLEND);
}

void Bridge::renderOtherImpl(int /*delta*/, bool /*reflected*/) {
    if (fade == 0.0F) {
        return;
    }
    glEnable(GL_BLEND);
    glColor4f(0.0F, 0.0F, 1.0F, fade);
    if (texture != nullptr) {
        texture->bind();
    }
    edges.draw([this] { renderEdges(); });
    glColor4f(1.0F, 1.0F, 1.0F, 0.5F);
    glDisable(GL_BLEND);
}

void Bridge::renderBox() {
    const auto corner = [](float x, float y) {
        // Texture coordinates follow the level position, one repeat for every two units, so a
        // larger bridge shows more plasma instead of stretching it.
        glTexCoord2f(x * 0.5F, y * 0.5F);
        glVertex3f(x, y, kDeck);
    };
    glBegin(GL_QUADS);
    glNormal3f(0.0F, 0.0F, 1.0F);
    corner(box.getX(), box.getY());
    corner(box.getX2(), box.getY());
    corner(box.getX2(), box.getY2());
    corner(box.getX(), box.getY2());
    glEnd();
}

void Bridge::renderEdges() {
    glBegin(GL_QUADS);
    // Called between begin and end, so it may issue vertices and their attributes but no state
    // change such as a texture bind.
    renderSides(box, box, kDeck, h, 0.5F, h * 0.5F);
    glEnd();
}

}  // namespace lumenfell::marbolix
