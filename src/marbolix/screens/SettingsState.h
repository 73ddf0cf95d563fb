#pragma once

#include "marbolix/screens/PlaceholderScreen.h"

namespace lumenfell::marbolix {

// The settings hub.
class SettingsState : public PlaceholderScreen {
public:
    static constexpr int ID = 7;

    explicit SettingsState(render::LWJGLWindow& window) : PlaceholderScreen(window, "Settings") {}
};

}  // namespace lumenfell::marbolix
