/*
 * Starts a touching ball on its journey and keeps two sparkles circling the pad. A touch runs from
 * hit to the ball's own teleport call, which receives this pad. Separately, the first level update
 * registers the pad as a particle effect; the particle overload of update then spawns sparkles in
 * opposite pairs, and updateParticle fades and shrinks them.
 */
#include "marbolix/items/Teleport.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/ElementText.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "render/models/obj/ObjLoader.h"
#include "render/particles/ParticleEngine.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

namespace {

constexpr float kTwoPi = 2.0F * std::numbers::pi_v<float>;

}  // namespace

Teleport::Teleport(Map& /*level*/, const std::string& text, float cx, float cy)
    : x(cx), y(cy), shape(cx, cy, 0.0F), data(text) {
    elementtext::Tokens tokens(data);
    // The name is skipped; for "teleport,2" the next token makes id 2.
    tokens.next(data);
    id = elementtext::intFrom(tokens.next(data), data);
}

void Teleport::createImpl() {
    // A random start angle keeps several pads from circling in step.
    ang = Ball::randomFloat() * kTwoPi;
}

void Teleport::update(GlobalEmitter& hub, int /*delta*/, float /*rx*/, float /*ry*/) {
    if (emitter == nullptr) {
        emitter = &hub;
        hub.addEffect(*this);
    }
}

bool Teleport::hit(Ball* ball, float /*depth*/) {
    // A ball already on its way ignores every pad; the sound is for journeys that
    // start (the ball still stands on the pad it left for a step after crossing).
    if (ball == nullptr || ball->getLastTeleport() == this || ball->isTeleporting()) {
        return true;
    }
    ball->teleport(*this);
    playEffect(noise, 1.0F, 0.2F);
    return true;
}

std::unique_ptr<MapElement> Teleport::copy(Map& level) const {
    return items::guardedCopy([&] { return std::make_unique<Teleport>(level, data, x, y); });
}

void Teleport::renderImpl(int /*delta*/, bool reflected) {
    if (reflected) {
        return;
    }
    glTranslatef(x, y, 0.0F);
    glRotatef(45.0F, 0.0F, 0.0F, 1.0F);
    Map::render(texture, model, nullptr, false);
    // Undone in reverse order, rotation before translation, because no matrix was pushed.
    glRotatef(-45.0F, 0.0F, 0.0F, 1.0F);
    glTranslatef(-x, -y, 0.0F);
}

void Teleport::update(ParticleProvider& provider, render::ParticleEngine& engine, int delta) {
    // The counter starts at 0, so the first call spawns at once. It is reset to 50 rather than
    // topped up, so a long step still gives one pair. With a delta of 10, a pair comes every fifth
    // call and the angle moves 0.2 radians per pair, about 31 pairs to a turn.
    nextParticle -= delta;
    if (nextParticle > 0) {
        return;
    }
    nextParticle = 50;
    const int first = provider.getParticle(*this, 400);
    // The angle advances only when the first particle is granted; the second is still tried at the
    // old angle.
    if (first != -1) {
        ang += 0.02F * static_cast<float>(delta);
        // The angle only feeds sin and cos; whole turns are dropped so it keeps its
        // precision through a long play.
        if (ang >= kTwoPi) {
            // One subtraction is enough as long as a step adds less than a turn, which holds for
            // deltas up to 314.
            ang -= kTwoPi;
        }
        engine.setPos(first, x + std::sin(ang) * 0.6F, y + std::cos(ang) * 0.6F, 0.1F);
        engine.setSize(first, 0.15F);
        engine.setColor(first, 1.0F, 1.0F, 1.0F, 1.0F);
        engine.setVelocity(first, 0.0F, 0.0F, 0.0F);
    }
    const int second = provider.getParticle(*this, 400);
    if (second == -1) {
        return;
    }
    const float opposite = ang + std::numbers::pi_v<float>;
    engine.setPos(second, x + std::sin(opposite) * 0.6F, y + std::cos(opposite) * 0.6F, 0.1F);
    engine.setSize(second, 0.15F);
    engine.setColor(second, 1.0F, 1.0F, 1.0F, 1.0F);
    engine.setVelocity(second, 0.0F, 0.0F, 0.0F);
}

void Teleport::updateParticle(int particle, int delta, render::ParticleEngine& engine,
                              int /*lifeLeft*/) {
    const auto d = static_cast<float>(delta);
    // Scaled by delta, so the fade does not depend on step length: after 250 ms blue has lost its
    // full 1.0, and after 400 ms alpha has lost 0.4 and the size has gone from 0.15 to 0.07.
    engine.adjustColor(particle, 0.0F, 0.0F, -0.004F * d, -0.001F * d);
    engine.adjustSize(particle, -0.0002F * d);
}

void Teleport::init() {
    model = render::ObjLoader::loadObj("res/teleport.obj");
    noise = sound::SoundStore::get().getOgg("res/sounds/teleport.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/teleport.tga");
}

}  // namespace lumenfell::marbolix
