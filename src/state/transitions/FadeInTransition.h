#pragma once

#include "state/transitions/FadeTransition.h"

namespace lumenfell::state {

// Uncovers the window from a colour, from opaque to clear, over 250 ms.
class FadeInTransition final : public FadeTransition {
public:
    static constexpr int LENGTH = 250;
    // A shared black fade; the game makes its own.
    static FadeInTransition INSTANCE;

    FadeInTransition() : FadeInTransition(render::Color(0.0F, 0.0F, 0.0F)) {}
    explicit FadeInTransition(const render::Color& colour) : FadeTransition(LENGTH, colour) {}

private:
    float alphaFor(float remaining) const override { return remaining; }
};

}  // namespace lumenfell::state
