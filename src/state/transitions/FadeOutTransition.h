#pragma once

#include "state/transitions/FadeTransition.h"

namespace lumenfell::state {

// Covers the window with a colour, from clear to opaque, over 350 ms.
class FadeOutTransition final : public FadeTransition {
public:
    static constexpr int LENGTH = 350;
    // A shared black fade; the game makes its own.
    static FadeOutTransition INSTANCE;

    FadeOutTransition() : FadeOutTransition(render::Color(0.0F, 0.0F, 0.0F)) {}
    explicit FadeOutTransition(const render::Color& colour) : FadeTransition(LENGTH, colour) {}

private:
    float alphaFor(float remaining) const override { return 1.0F - remaining; }
};

}  // namespace lumenfell::state
