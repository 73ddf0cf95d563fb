#pragma once

#include <string>

#include "marbolix/effect/ParticleEffect.h"

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

class Ball;

// What a kind of ball looks like and how it rolls. A type is never registered with the
// particle hub itself: the ball calls its hook from the ball's own particle step, so a
// type may make particles of its own around the ball.
class BallType : public ParticleEffect {
public:
    ~BallType() override = default;

    using ParticleEffect::update;
    // The ball's particle step reaches the type here first.
    virtual void update(Ball& ball, ParticleProvider& provider, render::ParticleEngine& engine,
                        int delta) = 0;

    // GL set-up around the drawing of the ball's model.
    virtual void preBall() = 0;
    virtual void postBall() = 0;
    virtual render::ObjModel* getModel() const = 0;
    virtual render::Texture* getTexture() const = 0;
    // Collision scale: the ball's radii are multiplied by it.
    virtual float getScale() const = 0;
    // The name shown to the player.
    virtual const std::string& getName() const = 0;
    virtual sound::Sound* getHitSound() const = 0;
    // Rebound factor and kept sliding part at a contact.
    virtual float getBounce() const = 0;
    virtual float getFriction() const = 0;
    // Velocity factor applied once a step.
    virtual float getSpeedFriction() const = 0;
};

}  // namespace lumenfell::marbolix
