#pragma once

#include "state/transitions/Transition.h"

namespace lumenfell::state {

// No effect: complete from the start. The one instance is INSTANCE.
class NullTransition final : public Transition {
public:
    static NullTransition INSTANCE;

    void init() override {}
    void render(render::LWJGLWindow& /*window*/, std::int64_t /*delta*/) override {}
    bool complete() const override { return true; }

private:
    NullTransition() = default;
};

}  // namespace lumenfell::state
