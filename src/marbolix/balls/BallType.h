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

// What a kind of ball looks like and how it rolls; a type may also make particles
// of its own around the ball.
class BallType : public ParticleEffect {
public:
    ~BallType() override = default;

    void update(ParticleProvider& /*provider*/, render::ParticleEngine& /*engine*/,
                int /*delta*/) override {}
    void updateParticle(int /*index*/, int /*delta*/, render::ParticleEngine& /*engine*/,
                        int /*life*/) override {}
    bool finished() const override { return false; }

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
