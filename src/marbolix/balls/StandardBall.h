#pragma once

#include <string>

#include "marbolix/balls/BallType.h"

namespace lumenfell::marbolix {

// A ball type of a model, a texture and three motion numbers, drawn and colliding at
// its model's size; it makes no particles of its own.
class StandardBall : public BallType {
public:
    StandardBall(render::ObjModel* model, render::Texture* texture, std::string name,
                 sound::Sound* sound, float bounce, float friction, float speedFriction)
        : model(model),
          texture(texture),
          name(std::move(name)),
          sound(sound),
          bounce(bounce),
          friction(friction),
          speedFriction(speedFriction) {}

    void update(ParticleProvider& /*provider*/, render::ParticleEngine& /*engine*/,
                int /*delta*/) override {}
    void updateParticle(int /*index*/, int /*delta*/, render::ParticleEngine& /*engine*/,
                        int /*life*/) override {}
    bool finished() const override { return true; }
    void update(Ball& /*ball*/, ParticleProvider& /*provider*/, render::ParticleEngine& /*engine*/,
                int /*delta*/) override {}

    void preBall() override {}
    void postBall() override {}
    render::ObjModel* getModel() const override { return model; }
    render::Texture* getTexture() const override { return texture; }
    float getScale() const override { return 1.0F; }
    const std::string& getName() const override { return name; }
    sound::Sound* getHitSound() const override { return sound; }
    float getBounce() const override { return bounce; }
    float getFriction() const override { return friction; }
    float getSpeedFriction() const override { return speedFriction; }

private:
    render::ObjModel* model;
    render::Texture* texture;
    std::string name;
    sound::Sound* sound;
    float bounce;
    float friction;
    float speedFriction;
};

}  // namespace lumenfell::marbolix
