#pragma once

#include "platform/Input.h"
#include "support/SizedWindow.h"

namespace lumenfell::test {

// The mouse at window pixel (x, y), y up from the bottom edge, from the next read on.
inline void moveMouse(int x, int y) {
    platform::Input::moveMouse(x, y);
    platform::Input::poll();
}

}  // namespace lumenfell::test
