/*
 * Switches itself on and off, spins its blades up and down, and blows the ball and a stream of
 * particles. The constructor reads the id and fixes the facing and the box the wind covers. The
 * level's update() runs the clock, the spin and the push, and on its first call registers the fan
 * with the emitter. The particle update() adds wind, reading the same on and speed. The facing,
 * rot, picks the branch in both and turns the models in renderImpl().
 */
#include "marbolix/items/Fan.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/ElementText.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "marbolix/util/FastTrig.h"
#include "render/models/obj/ObjLoader.h"
#include "render/particles/ParticleEngine.h"
#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

Fan::Fan(Map& level, float cx, float cy, std::optional<std::string> text)
    : x(cx), y(cy), data(std::move(text)), map(&level), bounds(cx - 0.5F, cy - 0.5F, 1.0F, 1.0F) {
    // An absent id becomes two words that hold no direction and no numbers, so the two skips below
    // succeed and the defaults stay.
    const std::string id = data.value_or("blah,blah");
    elementtext::Tokens tokens(id);
    tokens.next(id);
    tokens.next(id);
    float length = kDefaultLength;
    // The numbers go by position, so each needs those before it: "fan,left,3000,500,4,0.01" sets
    // interval 3000, first switch 500, length 4 and power 0.01.
    if (tokens.hasMore()) {
        interval = elementtext::intFrom(tokens.next(id), id);
    }
    if (tokens.hasMore()) {
        timer = elementtext::intFrom(tokens.next(id), id);
    }
    if (tokens.hasMore()) {
        length = elementtext::floatFrom(tokens.next(id), id);
    }
    if (tokens.hasMore()) {
        power = elementtext::floatFrom(tokens.next(id), id);
    }

    // Each word found overrides the one before: an id holding "up" anywhere faces up.
    if (id.find("left") != std::string::npos) {
        rot = 270.0F;
    }
    if (id.find("right") != std::string::npos) {
        rot = 90.0F;
    }
    if (id.find("up") != std::string::npos) {
        rot = 180.0F;
    }
    // rot is set only from these literals, so exact comparison holds. The box starts at the fan's
    // face: facing left with length 4, it runs from x - 4.5 to x - 0.5.
    if (rot == 270.0F) {
        blowArea.set(x - 0.5F - length, y - 0.5F, length, 1.0F);
    } else if (rot == 90.0F) {
        blowArea.set(x + 0.5F, y - 0.5F, length, 1.0F);
    } else if (rot == 180.0F) {
        blowArea.set(x - 0.5F, y + 0.5F, 1.0F, length);
    } else {
        blowArea.set(x - 0.5F, y - 0.5F - length, 1.0F, length);
    }
}

void Fan::update(GlobalEmitter& hub, int delta, float /*rx*/, float /*ry*/) {
    if (emitter == nullptr) {
        emitter = &hub;
        hub.addEffect(*this);
    }
    items::runDown(timer, delta);
    if (timer < 0) {
        on = !on;
        timer = interval;
    }
    const auto d = static_cast<float>(delta);
    ang += speed * d;
    // Only the blades' look reads the angle; whole turns go so it keeps its precision.
    if (ang >= 360.0F) {
        ang = std::fmod(ang, 360.0F);
    }
    // Full spin takes 800 ms, and from rest the push begins after 500 ms. Switching off ends push
    // and wind at once, while the blades run down.
    speed = on ? std::min(kTopSpeed, speed + 0.001F * d) : std::max(0.0F, speed - 0.001F * d);

    if (!on || speed <= kBlowingSpeed) {
        return;
    }
    Ball* ball = map->getBall();
    if (ball == nullptr) {
        return;
    }
    // result is reused between calls, so it is set to no contact first; move is false because this
    // is a test and not a push-out.
    result.missed();
    ball->getShape()->collides(0.0F, 0.0F, blowArea, false, result);
    if (!result.collided()) {
        return;
    }
    const float dx = ball->getX() - x;
    const float dy = ball->getY() - y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The push falls off with the distance from the hub; a ball placed on the hub
    // itself (never by rolling: the fan is solid) gets none rather than an endless one.
    if (distance <= 0.0F) {
        return;
    }
    // With the default power, a ball 2 from the hub gets 0.064 in a 16 ms step, along the facing
    // only.
    const float push = d * (power / distance);
    if (rot == 180.0F) {
        ball->adjustVelocity(0.0F, push);
    } else if (rot == 90.0F) {
        ball->adjustVelocity(push, 0.0F);
    } else if (rot == 270.0F) {
        ball->adjustVelocity(-push, 0.0F);
    } else {
        ball->adjustVelocity(0.0F, -push);
    }
}

void Fan::update(ParticleProvider& provider, render::ParticleEngine& engine, int /*delta*/) {
    if (!on || speed <= kWindSpeed) {
        return;
    }
    const int p = provider.getParticle(*this, 800);
    if (p == -1) {
        return;
    }
    engine.setSize(p, 0.05F);
    engine.setColor(p, 1.0F, 1.0F, 1.0F, 0.8F + 0.2F * Ball::randomFloat());
    const auto a = static_cast<float>(2.0 * std::numbers::pi * Ball::random());
    const auto rho = static_cast<float>(0.1 + 0.4 * Ball::random());
    // A point on the face in polar form: c goes sideways and s goes up from the hub's height of
    // 0.5.
    const auto c = static_cast<float>(FastTrig::cos(a)) * rho;
    const auto s = static_cast<float>(FastTrig::sin(a)) * rho;
    const float z = 0.5F + s;
    if (rot == 180.0F) {
        engine.setPos(p, x - c, y + 0.5F, z);
        engine.setVelocity(p, 0.0F, 5.0F, 0.0F);
    } else if (rot == 90.0F) {
        engine.setPos(p, x + 0.5F, y + c, z);
        engine.setVelocity(p, 5.0F, 0.0F, 0.0F);
    } else if (rot == 270.0F) {
        engine.setPos(p, x - 0.5F, y + c, z);
        engine.setVelocity(p, -5.0F, 0.0F, 0.0F);
    } else {
        engine.setPos(p, x - c, y - 0.5F, z);
        engine.setVelocity(p, 0.0F, -5.0F, 0.0F);
    }
}

void Fan::updateParticle(int particle, int delta, render::ParticleEngine& engine,
                         int /*lifeLeft*/) {
    // An alpha of 1 is used up after 500 ms.
    engine.adjustColor(particle, 0.0F, 0.0F, 0.0F, -0.002F * static_cast<float>(delta));
}

void Fan::renderImpl(int /*delta*/, bool /*reflected*/) {
    // The models blow towards their -y side; the blades turn about that axis.
    glPushMatrix();
    glTranslatef(x, y, 0.5F);
    glRotatef(rot, 0.0F, 0.0F, 1.0F);
    // The base is drawn before the spin is applied, so it stays still; ang then turns the blades
    // within the frame already turned by rot.
    Map::render(texture, model2, nullptr, true);
    glRotatef(ang, 0.0F, 1.0F, 0.0F);
    Map::render(texture, model1, nullptr, false);
    glPopMatrix();
}

std::unique_ptr<MapElement> Fan::copy(Map& level) const {
    return items::guardedCopy([&] { return std::make_unique<Fan>(level, x, y, data); });
}

void Fan::init() {
    model2 = render::ObjLoader::loadObj("res/fan_base.obj");
    model1 = render::ObjLoader::loadObj("res/fan_blades.obj");
    texture = render::TextureLoader::get().getTextureLinear("res/fan.tga");
}

}  // namespace lumenfell::marbolix
