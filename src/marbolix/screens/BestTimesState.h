#pragma once

#include "marbolix/screens/PlaceholderScreen.h"

namespace lumenfell::marbolix {

// The best-times screen.
class BestTimesState : public PlaceholderScreen {
public:
    static constexpr int ID = 76;

    explicit BestTimesState(render::LWJGLWindow& window)
        : PlaceholderScreen(window, "Best Times") {}
};

}  // namespace lumenfell::marbolix
