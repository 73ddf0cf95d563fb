/*
 * Runs a post of a beam hazard, with the switching kept apart from the drawing. createImpl has to
 * come first: until it finds the partner post and builds the line between them, the level's update
 * can do no more than count timer down. With a partner, the first level update also registers the
 * post as a particle effect, and later ones switch the beam through toggle and test balls against
 * the line. The particle update and updateParticle read the same timer, off and init_ to draw
 * sparks or beam, and never switch anything themselves.
 */
#include "marbolix/items/Fence.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/ElementText.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "marbolix/util/FastTrig.h"
#include "render/models/obj/ObjLoader.h"
#include "render/particles/ParticleEngine.h"
#include "render/texture/TextureLoader.h"
#include "render/util/Tuple2.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Sparks come in the last stretch of an off phase, every 100 ms or so.
constexpr int kSparksFrom = 700;
constexpr int kSparksTo = 50;
constexpr int kNoSparkYet = 10000;

// Entry i is the cosine of i / 5000 of a whole turn, so entry 1250 stands for a quarter turn and
// entry 2500 holds -1.
std::array<float, Fence::kTableSize> cosineTable() {
    std::array<float, Fence::kTableSize> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<float>(
            std::cos(static_cast<double>(i) * kTwoPi / static_cast<double>(Fence::kTableSize)));
    }
    return table;
}

}  // namespace

// Filled during static initialisation from constexpr values only. A static initialiser in another
// source file must not call quickCos, as the table may still be all zeros then.
const std::array<float, Fence::kTableSize> Fence::results = cosineTable();

Fence::Fence(Map& level, float cx, float cy, const std::string& text)
    : x(cx), y(cy), data(text), map(&level), bounds(cx, cy, 0.1F) {
    // The first token is skipped, the second is the post number and the third, if there is one,
    // the offset.
    elementtext::Tokens tokens(data);
    tokens.next(data);
    id = elementtext::intFrom(tokens.next(data), data);
    // Summed in a wider type so that a huge offset is capped at the largest int instead of
    // overflowing. An offset of 500 gives a first wait of 1500 ms; one of -1000 or less switches
    // the beam at the first update.
    long long first = 1000;
    if (tokens.hasMore()) {
        first += elementtext::intFrom(tokens.next(data), data);
    }
    timer = static_cast<int>(std::min<long long>(first, std::numeric_limits<int>::max()));
}

void Fence::createImpl() {
    lastTime = kNoSparkYet;
    init_ = true;
    map->getElements(fences);
    for (const Fence* f : fences) {
        // Widened before adding 1, because the largest int as a post number would overflow. There
        // is no break, so a later match replaces the partner and the line together.
        if (static_cast<long long>(f->getID()) == static_cast<long long>(id) + 1) {
            tx = f->getX();
            ty = f->getY();
            blast = true;
            line.emplace(render::Tuple2(x, y), render::Tuple2(tx, ty));
        }
    }
    balls.reserve(map->getBalls().size());
    created = true;
}

void Fence::toggle() {
    if (!blast) {
        return;
    }
    if (off) {
        playEffect(spark, 0.8F + 0.2F * random(), 0.8F);
        off = false;
    } else {
        off = true;
        // Armed again at each switch-off, so that the next switch-on fills the whole beam at once.
        init_ = true;
    }
}

void Fence::update(GlobalEmitter& hub, int delta, float /*rx*/, float /*ry*/) {
    if (emitter == nullptr && blast) {
        emitter = &hub;
        hub.addEffect(*this);
    }
    // The beam was on when it hit the ball, so off stays false and the timer freezes: the particle
    // update goes on drawing a beam that no longer tests for balls.
    if (stopped) {
        return;
    }
    if (blast && !off) {
        map->getElements(balls);
        for (Ball* ball : balls) {
            // line holds a value whenever blast is true, since createImpl sets both together.
            if (line->touches(ball->getBounds())) {
                stopped = true;
                ball->explode();
                playEffect(spark, 1.0F, 1.0F);
                return;
            }
        }
    }
    items::runDown(timer, delta);
    if (timer <= 0) {
        toggle();
        // Overshoot is dropped: a timer of 4 with a delta of 16 falls to -12 and restarts at 2000,
        // not 1988.
        timer = interval;
    }
}

void Fence::renderImpl(int /*delta*/, bool reflected) {
    glTranslatef(x, y, 0.0F);
    Map::render(texture, model, nullptr, !reflected);
    // Undone by hand rather than with a matrix push, so nothing in between may leave the matrix
    // changed.
    glTranslatef(-x, -y, 0.0F);
}

std::unique_ptr<MapElement> Fence::copy(Map& level) const {
    return items::guardedCopy([&] { return std::make_unique<Fence>(level, x, y, data); });
}

void Fence::update(ParticleProvider& provider, render::ParticleEngine& engine, int delta) {
    if (!created) {
        return;
    }
    if (off) {
        // lastTime is the timer value at the last spark. After one at 690 the next waits until the
        // timer is below 590; the 10000 set while the beam is on lets the first spark through at
        // once.
        if (timer > kSparksTo && timer < kSparksFrom && lastTime - timer > 100) {
            lastTime = timer;
            createBall(provider, engine, x, y);
            createBall(provider, engine, tx, ty);
        }
        return;
    }
    lastTime = kNoSparkYet;
    if (init_) {
        // A fresh beam is filled end to end at once.
        init_ = false;
        for (int k = 0; k < 100; k += 5) {
            createEnergy(provider, engine, static_cast<float>(k) / 100.0F);
        }
    } else if (blast) {
        // With a delta of 16 the count goes 30, 14, -2, so a new pair of particles leaves this
        // post every second update.
        genTimer -= delta;
        if (genTimer < 0) {
            genTimer = 30;
            createEnergy(provider, engine, 0.0F);
        }
    }
}

void Fence::updateParticle(int particle, int /*delta*/, render::ParticleEngine& engine,
                           int lifeLeft) {
    if (off) {
        // At a switch-off the whole beam goes; the sparks before the next one stay.
        if (timer > kSparksFrom) {
            engine.setPos(particle, 10000.0F, 10000.0F, 10000.0F);
            engine.adjustColor(particle, 0.0F, 0.0F, 0.0F, -1.0F);
        }
        return;
    }
    engine.setPos(particle, engine.getX(particle), engine.getY(particle),
                  0.6F + 0.2F * quickCos(static_cast<float>(lifeLeft) / 10.0F));
}

void Fence::createBall(ParticleProvider& provider, render::ParticleEngine& engine, float px,
                       float py) {
    const int p = provider.getParticle(*this, 250);
    if (p == -1) {
        return;
    }
    const float e = 0.5F + random();
    engine.setPos(p, px, py, 0.6F);
    engine.setSize(p, 0.45F);
    engine.setColor(p, e, e, 1.0F, 0.75F);
    engine.setVelocity(p, 0.0F, 0.0F, 0.0F);
}

// f is how far along the beam the particle starts. At 0.5 it starts halfway and lives 250 ms, just
// enough to cover the other half at the common speed.
void Fence::createEnergy(ParticleProvider& provider, render::ParticleEngine& engine, float f) {
    float jx = 1.0F;
    float jy = 1.0F;
    if (f == 0.0F) {
        jx = 0.995F + 0.01F * random();
        jy = 0.995F + 0.01F * random();
    }
    const auto life = static_cast<int>((1.0F - f) * LIFE);
    const float dx = tx - x;
    const float dy = ty - y;
    const float bx = (x + f * dx) * jx;
    const float by = (y + f * dy) * jy;
    // Every particle reaches the partner post at the end of its life.
    constexpr float kCrossing = LIFE / 1000.0F;
    const float vx = dx / kCrossing;
    const float vy = dy / kCrossing;
    // Uses the particle's own life, so it can only be worked out after getParticle has succeeded.
    // It follows the same wave as updateParticle, between 0.4 and 0.8.
    const auto height = [&](int p) {
        return 0.6F + 0.2F * static_cast<float>(FastTrig::cos(engine.getLife(p) / 10.0F));
    };

    const int core = provider.getParticle(*this, life);
    if (core != -1) {
        const float v = 0.5F + random();
        engine.setPos(core, bx, by, height(core));
        engine.setSize(core, 0.15F);
        engine.setColor(core, v, v, 1.0F, 1.0F);
        engine.setVelocity(core, vx, vy, 0.0F);
    }
    const int glow = provider.getParticle(*this, life);
    if (glow == -1) {
        return;
    }
    const float b = random();
    engine.setPos(glow, bx, by, height(glow));
    engine.setSize(glow, 0.4F);
    engine.setColor(glow, b, b, 1.0F, 0.4F);
    engine.setVelocity(glow, vx, vy, 0.0F);
}

float Fence::quickCos(float a) {
    // The share of a whole turn, in [0, 1) for any sign of the angle, picks the entry;
    // rounding at the top end stays inside the table.
    double turn = std::fmod(static_cast<double>(a) / kTwoPi, 1.0);
    // fmod keeps the sign, and a negative value must not reach the unsigned index. An angle of
    // minus a quarter turn gives -0.25, then 0.75, and so an entry at about 3750.
    if (turn < 0.0) {
        turn += 1.0;
    }
    const auto i = static_cast<std::size_t>(turn * kTableSize);
    return results[std::min(i, results.size() - 1)];
}

float Fence::random() {
    return Ball::randomFloat();
}

void Fence::init() {
    model = render::ObjLoader::loadObj("res/leccy.obj");
    spark = sound::SoundStore::get().getOgg("res/sounds/spark.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/metal.tga");
}

}  // namespace lumenfell::marbolix
