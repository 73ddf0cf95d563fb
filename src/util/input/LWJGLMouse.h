#pragma once

#include "util/input/Mouse.h"

namespace lumenfell::util {

// The mouse as the window and input layer reports it.
class LWJGLMouse final : public Mouse {
public:
    int getDX() override;
    int getDY() override;
    int getX() override;
    int getY() override;
    bool isButtonDown(int button) override;
};

}  // namespace lumenfell::util
