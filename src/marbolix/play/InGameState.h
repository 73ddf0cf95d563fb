#pragma once

#include "marbolix/level/Map.h"
#include "marbolix/screens/PlaceholderScreen.h"

namespace lumenfell::marbolix {

// The play screen.
class InGameState : public PlaceholderScreen {
public:
    static constexpr int ID = 1;

    explicit InGameState(render::LWJGLWindow& window) : PlaceholderScreen(window, "Play") {}

    // The level being played; none until a level has been handed over.
    const Map* getMap() const { return map; }

private:
    const Map* map = nullptr;
};

}  // namespace lumenfell::marbolix
