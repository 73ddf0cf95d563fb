#pragma once

#include "marbolix/screens/PlaceholderScreen.h"

namespace lumenfell::marbolix {

// The control settings page.
class ControlSettingsState : public PlaceholderScreen {
public:
    static constexpr int ID = 21;

    explicit ControlSettingsState(render::LWJGLWindow& window)
        : PlaceholderScreen(window, "Control Settings") {}
};

}  // namespace lumenfell::marbolix
