#pragma once

#include "glui/components/Container.h"

namespace lumenfell::glui {

// A plain container.
class Panel : public Container {
public:
    Panel(Screen& screen, int width, int height) : Container(screen, width, height) {}
};

}  // namespace lumenfell::glui
