#pragma once

#include "render/window/WindowListener.h"

namespace lumenfell::test {

// A window listener that does nothing, for windows that tests build but never run.
class IdleListener : public render::WindowListener {
public:
    void init() override {}
    void render(int) override {}
    void update(int) override {}
    void destroy() override {}
    void reinit() override {}
    bool closeRequested() override { return false; }
};

}  // namespace lumenfell::test
