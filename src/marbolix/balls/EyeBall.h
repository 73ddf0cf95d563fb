#pragma once

#include "marbolix/balls/StandardBall.h"

namespace lumenfell::marbolix {

// A ball that keeps all of its sliding speed at a contact.
class EyeBall : public StandardBall {
public:
    EyeBall(render::ObjModel* model, render::Texture* texture, std::string name,
            sound::Sound* sound)
        : StandardBall(model, texture, std::move(name), sound, 0.5F, 1.0F, 0.994F) {}
};

}  // namespace lumenfell::marbolix
