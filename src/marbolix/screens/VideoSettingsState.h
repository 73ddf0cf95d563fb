#pragma once

#include "marbolix/screens/PlaceholderScreen.h"

namespace lumenfell::marbolix {

// The video settings page.
class VideoSettingsState : public PlaceholderScreen {
public:
    static constexpr int ID = 22;

    explicit VideoSettingsState(render::LWJGLWindow& window)
        : PlaceholderScreen(window, "Video Settings") {}
};

}  // namespace lumenfell::marbolix
