#pragma once

#include "marbolix/screens/PlaceholderScreen.h"

namespace lumenfell::marbolix {

// The audio settings page.
class AudioSettingsState : public PlaceholderScreen {
public:
    static constexpr int ID = 23;

    explicit AudioSettingsState(render::LWJGLWindow& window)
        : PlaceholderScreen(window, "Audio Settings") {}
};

}  // namespace lumenfell::marbolix
