/*
 * Holds the yellow doors open while one ball stays near the plate: hit records the ball and raises
 * them, and update lowers them once that ball has left. The pad has no body, so the level's own
 * overlap test calls hit, again and again while a ball lies on it.
 */
#include "marbolix/items/WaitPad.h"

#include <GL/gl.h>

#include <cmath>

#include "marbolix/floors/Block.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

WaitPad::WaitPad(Map& level, float cx, float cy)
    : bounds(cx, cy, 0.3F), x(cx), y(cy), map(&level) {}

void WaitPad::createImpl() {
    map->getElements(blocks);
}

void WaitPad::moveDoors(float z) {
    // Asked anew for each move, so the list matches the blocks the level holds now.
    map->getElements(blocks);
    for (Block* block : blocks) {
        if (block->getType() == Block::Type::YELLOW) {
            block->setTargetZ(z);
        }
    }
}

bool WaitPad::hit(Ball* arriving, float /*depth*/) {
    // The cooldown must be below zero, not at it: lastUp starts at 0, so a new pad ignores balls
    // until update has run it down.
    if (!(lastUp < 0 && !up) || arriving == nullptr) {
        return true;
    }
    lastUp = kCooldown;
    up = true;
    ball = arriving;
    moveDoors(kOpenHeight);
    return true;
}

void WaitPad::update(GlobalEmitter& /*emitter*/, int delta, float /*rx*/, float /*ry*/) {
    items::runDown(lastUp, delta);
    // A set up implies a non-null ball, as both change together. A ball 0.7 off on both axes still
    // holds the doors; 0.9 on one axis releases them.
    if (up && (std::fabs(ball->getX() - x) > kLeaveDistance ||
               std::fabs(ball->getY() - y) > kLeaveDistance)) {
        up = false;
        ball = nullptr;
        moveDoors(0.0F);
    }
}

void WaitPad::renderImpl(int /*delta*/, bool reflected) {
    if (reflected) {
        return;
    }
    glPushMatrix();
    glTranslatef(x, y, 0.01F);
    glEnable(GL_BLEND);
    texture->bind();
    items::drawFlatQuad(0.8F, 0.0F);
    glDisable(GL_BLEND);
    glPopMatrix();
}

std::unique_ptr<MapElement> WaitPad::copy(Map& level) const {
    return std::make_unique<WaitPad>(level, x, y);
}

void WaitPad::init() {
    texture = render::TextureLoader::get().getTextureLinear("res/opener.tga");
}

}  // namespace lumenfell::marbolix
