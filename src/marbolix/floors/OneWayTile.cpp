/*
 * Pushes a ball along one axis and draws the patch that shows the way through. The constructor
 * turns the id into a direction and four texture factors, which then stay fixed; hit reads the
 * direction and renderImpl the factors. The size of a push is worked out afresh from the ball's
 * velocity at each hit.
 */
#include "marbolix/floors/OneWayTile.h"

#include <GL/gl.h>

#include <cmath>

#include "marbolix/play/Ball.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

constexpr float kInset = 0.1F;
// A hair above the floor it lies on.
constexpr float kLift = 0.02F;

}  // namespace

void OneWayTile::init() {
    texture = render::TextureLoader::get().getTextureLinear("res/oneway.tga");
}

OneWayTile::OneWayTile(Map& /*map*/, float x, float y, float tileWidth, float tileHeight,
                       std::optional<std::string> tileId)
    : bounds(x + kInset, y + kInset, tileWidth - 2.0F * kInset, tileHeight - 2.0F * kInset),
      id(std::move(tileId)),
      x1(x),
      y1(y),
      width(tileWidth),
      height(tileHeight) {
    // The texture is turned or mirrored so that its arrow points the way through.
    const std::string direction = id.value_or("");
    // The text comes from the member, since tileId has been moved from by now. An id that matches
    // no branch keeps the field defaults: UP, with u = -x and v = -y.
    if (direction == "down") {
        type = Type::DOWN;
        ux = 1.0F;
        vx = 0.0F;
        uy = 0.0F;
        vy = 1.0F;
    } else if (direction == "right") {
        type = Type::RIGHT;
        ux = 0.0F;
        vx = -1.0F;
        uy = -1.0F;
        vy = 0.0F;
    } else if (direction == "left") {
        type = Type::LEFT;
        ux = 0.0F;
        vx = 1.0F;
        uy = 1.0F;
        vy = 0.0F;
    }
}

float OneWayTile::getAdjust(float v) {
    // A velocity of 0 gives 0.2, so a resting ball still gets going; -0.4 gives 1, which turns it
    // round to 0.6; -3 gives the cap of 2, so it is still at -1 and needs another hit.
    float a = std::fabs(v) * 2.5F;
    if (a < 0.2F) {
        a = 0.2F;
    }
    if (a > 2.0F) {
        a = 2.0F;
    }
    return a;
}

bool OneWayTile::hit(Ball* ball, float /*depth*/) {
    if (ball == nullptr) {
        return false;
    }
    const float velocityX = ball->getVelocityX();
    const float velocityY = ball->getVelocityY();
    switch (type) {
        case Type::UP:
            // Zero counts as the wrong way in all four cases, and only the tile's own axis is
            // changed, so sideways motion is kept.
            if (velocityY <= 0.0F) {
                ball->adjustVelocity(0.0F, getAdjust(velocityY));
            }
            break;
        case Type::DOWN:
            if (velocityY >= 0.0F) {
                ball->adjustVelocity(0.0F, -getAdjust(velocityY));
            }
            break;
        case Type::LEFT:
            if (velocityX >= 0.0F) {
                ball->adjustVelocity(-getAdjust(velocityX), 0.0F);
            }
            break;
        case Type::RIGHT:
            if (velocityX <= 0.0F) {
                ball->adjustVelocity(getAdjust(velocityX), 0.0F);
            }
            break;
    }
    return false;
}

std::unique_ptr<MapElement> OneWayTile::copy(Map& map) const {
    try {
        // Passing the id on makes the constructor derive the same direction and texture factors
        // again.
        return std::make_unique<OneWayTile>(map, x1, y1, width, height, id);
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        return nullptr;
    }
}

void OneWayTile::renderImpl(int /*delta*/, bool reflected) {
    if (reflected) {
        return;
    }
    if (texture != nullptr) {
        texture->bind();
    }
    const auto corner = [this](float x, float y) {
        // Texture coordinates follow the level position, so a DOWN tile from x 3 to 4 runs u from
        // 3 to 4 and relies on the texture repeating.
        glTexCoord2f(ux * x + uy * y, vx * x + vy * y);
        glVertex3f(x, y, kLift);
    };
    glBegin(GL_QUADS);
    glNormal3f(0.0F, 0.0F, 1.0F);
    // The corners run anticlockwise seen from above, matching the upward normal, so the quad
    // survives back-face culling.
    corner(x1, y1);
    corner(x1 + width, y1);
    corner(x1 + width, y1 + height);
    corner(x1, y1 + height);
    glEnd();
}

}  // namespace lumenfell::marbolix
