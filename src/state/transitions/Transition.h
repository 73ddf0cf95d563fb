#pragma once

#include <cstdint>

namespace lumenfell::render {
class LWJGLWindow;
}

namespace lumenfell::state {

// A timed effect drawn over the whole window while the screen changes.
class Transition {
public:
    virtual ~Transition() = default;

    // Back to the start of the effect.
    virtual void init() = 0;
    // Advances the effect by the frame's milliseconds and draws it.
    virtual void render(render::LWJGLWindow& window, std::int64_t delta) = 0;
    virtual bool complete() const = 0;
};

}  // namespace lumenfell::state
