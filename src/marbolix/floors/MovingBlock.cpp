/*
 * Runs a sliding block from its physics body: update pins the locked axis, decides when a thud may
 * sound again and then slows the body. Contacts come in separately through hit(Body&), which sets
 * the stopped flag and timer that update later clears and counts down. The thud and texture are
 * statics filled by init and shared by every block.
 */
#include "marbolix/floors/MovingBlock.h"

#include <GL/gl.h>

#include <cmath>

#include "marbolix/floors/Block.h"
#include "marbolix/play/Ball.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

// At construction a block at x 3, 1 wide, gets a collision box from 3.01 to 3.99, which leaves
// slack in a gap of one unit; drawing keeps the full width.
constexpr float kInset = 0.01F;
// A thud can come again this long after the last one, once the block is moving.
constexpr int kThudGap = 500;
constexpr float kMoving = 0.005F;

}  // namespace

void MovingBlock::init() {
    thud = sound::SoundStore::get().getOgg("res/sounds/thud.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/metal.tga");
}

MovingBlock::MovingBlock(float bx, float by, float bwidth, float bheight, bool freeX, bool freeY,
                         float friction, float height3d)
    : box(bx + kInset, by + kInset, bwidth - 2.0F * kInset, bheight - 2.0F * kInset),
      body(box, 0.0F, 0.0F),
      x(bx),
      y(by),
      width(bwidth),
      height(bheight),
      movex(freeX),
      movey(freeY),
      floorFriction(friction),
      h(height3d),
      originalx(bx),
      originaly(by) {
    body.setPushable(false);
    body.setListener(this);
}

void MovingBlock::update(GlobalEmitter& /*emitter*/, int delta, float /*rx*/, float /*ry*/) {
    if (!movex) {
        body.setVelocity(0.0F, body.getVelocityY());
        box.setX(originalx);
    }
    if (!movey) {
        body.setVelocity(body.getVelocityX(), 0.0F);
        box.setY(originaly);
    }
    // With a delta of 16 the 500 runs out after 32 updates, at -12, and from the next update a
    // shift of more than 0.005 can clear stopped.
    if (timer < 1) {
        if (movex && std::fabs(box.getX() - lastx) > kMoving) {
            stopped = false;
        }
        if (movey && std::fabs(box.getY() - lasty) > kMoving) {
            stopped = false;
        }
    } else {
        timer -= delta;
    }
    lastx = box.getX();
    lasty = box.getY();
    // Applied once per update whatever delta is: a share of 0.5 leaves a quarter of the speed
    // after two updates.
    body.scaleVelocity(floorFriction);
}

void MovingBlock::hit(Body& /*other*/) {
    const auto knock = [this] {
        stopped = true;
        playEffect(thud, 0.3F + 0.5F * Ball::randomFloat(), 0.2F);
        timer = kThudGap;
    };
    if (movex && body.getVelocityX() == 0.0F && !stopped) {
        knock();
    }
    // A knock on x has already set stopped, so one contact gives one thud even when both axes are
    // free.
    if (movey && body.getVelocityY() == 0.0F && !stopped) {
        knock();
    }
}

std::unique_ptr<MapElement> MovingBlock::copy(Map& /*map*/) const {
    try {
        // Uses the constructor's values, so the copy starts at the original place and not where
        // this block has slid.
        return std::make_unique<MovingBlock>(x, y, width, height, movex, movey, floorFriction, h);
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        return nullptr;
    }
}

void MovingBlock::destroy() {
    list.release();
}

void MovingBlock::renderImpl(int /*delta*/, bool /*reflected*/) {
    if (texture != nullptr) {
        texture->bind();
    }
    glTranslatef(box.getX(), box.getY(), 0.0F);
    // Built at the origin so that the same geometry serves wherever the block slides; the
    // translation around it supplies the place.
    list.draw([this] { Block::renderBox(AABox(0.0F, 0.0F, width, height), h); });
    glTranslatef(-box.getX(), -box.getY(), 0.0F);
}

}  // namespace lumenfell::marbolix
