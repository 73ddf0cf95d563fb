#pragma once

#include <cstdint>

#include "render/util/Color.h"
#include "state/transitions/Transition.h"

namespace lumenfell::state {

// What the two fades share: the time left, and the overlay over the whole window.
class FadeTransition : public Transition {
public:
    // A frame advances a fade by this much at most, however slow it is.
    static constexpr std::int64_t MAX_STEP = 50;

    void init() override { value_ = total_; }
    void render(render::LWJGLWindow& window, std::int64_t delta) override;
    bool complete() const override { return value_ <= 0; }

    int getTotal() const { return total_; }
    // Milliseconds still to run.
    int getValue() const { return value_; }

protected:
    FadeTransition(int total, const render::Color& colour) : total_(total), col_(colour) {}

    // The overlay's opacity for the share of the fade still to run (1 at the start).
    virtual float alphaFor(float remaining) const = 0;

private:
    int total_;
    int value_ = 0;
    render::Color col_;
};

}  // namespace lumenfell::state
