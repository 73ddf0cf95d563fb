/*
 * Moves a creature over the board, turns it at obstacles and edges, and settles what happens when
 * a ball meets it. The level's update reads back the position held in bounds, compares it with the
 * last one to notice a standstill, and then sets the body's velocity for the next move. hit may
 * start the burst or mark the creature as done, and both flags make update hold it still. The
 * burst is drawn by the particle methods while update counts explodeTimer down and then takes the
 * creature off the map.
 */
#include "marbolix/items/Fuggle.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "marbolix/util/FastTrig.h"
#include "render/models/obj/ObjLoader.h"
#include "render/models/obj/ObjModel.h"
#include "render/particles/ParticleEngine.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

namespace {

constexpr float kTwoPi = 2.0F * std::numbers::pi_v<float>;

bool has(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

}  // namespace

// The text is searched for words anywhere in it, and they combine: a text with both "big" and
// "electro" gives radius 1.2 and the electro texture. The texture pointer is picked here, so init
// must have run before a creature is built.
Fuggle::Fuggle(Map& level, float cx, float cy, const std::string& text)
    : scale(has(text, "big") ? 3.0F : 1.0F),
      bounds(cx, cy, 0.4F * scale),
      floorBounds(cx, cy, 0.1F * scale),
      x(cx),
      y(cy),
      startX(cx),
      startY(cy),
      body(bounds, 0.2F, 0.2F),
      map(&level),
      id(text),
      left(has(text, "left")),
      electroFuggle(has(text, "electro")),
      texture(electroFuggle ? electro : normal) {
    body.setPushable(false);
}

// Just one of dx and dy is nonzero, and each branch keeps it so. From the starting (0, 1), left
// gives (1, 0), (0, -1), (-1, 0) and back to (0, 1); the other way runs through the same four in
// reverse.
void Fuggle::blocked() {
    if (left) {
        if (dx != 0.0F) {
            dy = -dx;
            dx = 0.0F;
        } else if (dy != 0.0F) {
            dx = dy;
            dy = 0.0F;
        }
    } else {
        if (dx != 0.0F) {
            dy = dx;
            dx = 0.0F;
        } else if (dy != 0.0F) {
            dx = -dy;
            dy = 0.0F;
        }
    }
}

void Fuggle::update(GlobalEmitter& hub, int delta, float /*rx*/, float /*ry*/) {
    if (emitter == nullptr) {
        emitter = &hub;
        hub.addEffect(*this);
    }
    if (exploding) {
        explodeTimer -= delta;
        if (explodeTimer < 0) {
            // Nothing of the creature is touched after its removal. explodeTimer is now below 0,
            // which is also what finished reports to the particle side.
            map->removeItem(*this);
            return;
        }
    }
    const auto d = static_cast<float>(delta);
    // Both angles only feed the drawing; whole turns go to keep their precision.
    ang = std::fmod(ang + 0.3F * d, 360.0F);
    loop = std::fmod(loop - 0.05F * d, kTwoPi);

    x = bounds.getX();
    y = bounds.getY();
    // An exact match means the last velocity moved it nowhere, so something is in the way. The old
    // position must be compared before it is overwritten below.
    if (x == lastx && y == lasty) {
        blocked();
    }
    lastx = x;
    lasty = y;

    if (exploding || done) {
        body.setVelocity(0.0F, 0.0F);
        return;
    }
    body.setVelocity(kSpeed * dx, kSpeed * dy);
    // After a turn the centre may still be over the edge, and without the pause it would turn
    // again at every update. With a delta of 16, the 150 falls below 0 after ten updates.
    if (ignore < 0) {
        floorBounds.setX(bounds.getX());
        floorBounds.setY(bounds.getY());
        if (!map->onFloor(nullptr, floorBounds)) {
            // The velocity is already set for this update, so the new direction takes effect at
            // the next one.
            blocked();
            ignore = kEdgeGrace;
        }
    }
    items::runDown(ignore, delta);
}

bool Fuggle::hit(Ball* ball, float /*depth*/) {
    // A bursting creature is no longer there for anyone.
    if (ball == nullptr || exploding) {
        return true;
    }
    // Tested before the electro case, so a powered ball bursts an electro creature without being
    // exploded itself.
    if (ball->isPowerOn()) {
        explode();
        return true;
    }
    if (scale != 1.0F) {
        ball->adjustVelocity((x - ball->getX()) * 1.15F, (y - ball->getY()) * 1.15F);
    }
    if (electroFuggle && !done) {
        ball->explode();
        playEffect(spark, 1.0F, 1.0F);
        done = true;
    }
    return false;
}

void Fuggle::explode() {
    // A second call must not restart the countdown or play the sound again.
    if (exploding) {
        return;
    }
    playEffect(pop, 1.5F, 1.0F);
    exploding = true;
    // From here on the body is switched off, while the item stays on the map for the length of the
    // burst.
    body.setActive(false);
    explodeTimer = kExplodeTime;
}

void Fuggle::update(ParticleProvider& provider, render::ParticleEngine& engine, int /*delta*/) {
    const float cx = bounds.getX();
    const float cy = bounds.getY();
    if (electroFuggle) {
        // Four sparks a quarter turn apart around the centre. They last only 50 ms, so the ring
        // has to be renewed at each call and turns with loop.
        for (int k = 0; k < 4; ++k) {
            const int p = provider.getParticle(*this, 50);
            if (p == -1) {
                continue;
            }
            const float theta = loop + static_cast<float>(k) * std::numbers::pi_v<float> / 2.0F;
            const float rho = 0.4F + 0.3F * Ball::randomFloat();
            const float u = 0.3F + 0.7F * Ball::randomFloat();
            engine.setPos(p, cx + rho * std::sin(theta), cy + rho * std::cos(theta), 0.3F);
            engine.setColor(p, u, u, 1.0F, 1.0F);
            engine.setSize(p, 0.2F);
            engine.setVelocity(p, 0.0F, 0.0F, 0.0F);
        }
    }
    // first lets the burst be thrown out once only, although exploding stays true for many calls.
    if (exploding && first) {
        first = false;
        x = cx;
        y = cy;
        for (int i = 0; i < 100; ++i) {
            const int p = provider.getParticle(*this, 1000);
            if (p == -1) {
                continue;
            }
            engine.setPos(p, cx, cy, 0.4F + 0.2F * Ball::randomFloat());
            const float g = 0.5F + 0.5F * Ball::randomFloat();
            engine.setColor(p, 1.0F, g, g, 1.0F);
            engine.setSize(p, 0.4F);
            const double a = kTwoPi * Ball::random();
            const double s = 3.0 * Ball::random();
            engine.setVelocity(p, static_cast<float>(s * FastTrig::cos(a)),
                               static_cast<float>(s * FastTrig::sin(a)), 0.0F);
        }
    }
}

void Fuggle::updateParticle(int particle, int delta, render::ParticleEngine& engine,
                            int /*lifeLeft*/) {
    // For a delta of 16 this is -0.032. Burst particles lose 0.002 of alpha per ms, so they fade
    // from 1 to 0 in 500 ms, half their life, and keep their red longest. Electro sparks fade
    // three times as fast, keep their blue and move along with the body.
    const float c = -0.002F * static_cast<float>(delta);
    if (exploding) {
        engine.adjustColor(particle, 0.0F, c, c, c);
        engine.scaleVelocity(particle, 0.99F, 0.99F, 1.0F);
    } else {
        engine.adjustColor(particle, 3.0F * c, 3.0F * c, 0.0F, 3.0F * c);
        engine.setVelocity(particle, body.getVelocityX(), body.getVelocityY(), 0.0F);
    }
}

void Fuggle::renderImpl(int /*delta*/, bool reflected) {
    if (exploding) {
        return;
    }
    glPushMatrix();
    glTranslatef(x, y, 0.6F);
    glScalef(scale, scale, scale);
    glRotatef(ang, 0.0F, 0.0F, 1.0F);
    if (reflected) {
        texture->bind();
        modelbase->render();
    } else {
        Map::render(texture, model, nullptr, true, scale != 1.0F ? 1.03F : 1.1F);
    }
    glPopMatrix();
}

// Uses the starting place, not the present one, so a copy of a creature that has wandered begins
// where the level put it.
std::unique_ptr<MapElement> Fuggle::copy(Map& level) const {
    return items::guardedCopy([&] { return std::make_unique<Fuggle>(level, startX, startY, id); });
}

void Fuggle::init() {
    spark = sound::SoundStore::get().getOgg("res/sounds/spark.ogg");
    pop = sound::SoundStore::get().getOgg("res/sounds/ballpop.ogg");
    normal = render::TextureLoader::get().getTextureLinear("res/fuggle.tga");
    electro = render::TextureLoader::get().getTextureLinear("res/efuggle.tga");
    model = render::ObjLoader::loadObj("res/fuggle.obj");
    modelbase = render::ObjLoader::loadObj("res/fuggle-base.obj");
}

}  // namespace lumenfell::marbolix
