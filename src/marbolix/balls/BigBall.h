#pragma once

#include "marbolix/balls/StandardBall.h"

namespace lumenfell::marbolix {

// A ball drawn 1.4 times and colliding 1.2 times its model's size.
class BigBall : public StandardBall {
public:
    BigBall(render::ObjModel* model, render::Texture* texture, std::string name,
            sound::Sound* sound)
        : StandardBall(model, texture, std::move(name), sound, 0.5F, 0.9F, 0.995F) {}

    void preBall() override;
    void postBall() override;
    float getScale() const override { return cscale; }

private:
    float vscale = 1.4F;
    float cscale = 1.2F;
};

}  // namespace lumenfell::marbolix
