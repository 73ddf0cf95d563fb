#pragma once

#include "render/window/WindowListener.h"

namespace lumenfell::render {

// A window listener that does nothing: for windows whose frames are driven from outside,
// such as the headless play driver's and the ones tests build but never run.
class IdleWindowListener final : public WindowListener {
public:
    void init() override {}
    void render(int /*delta*/) override {}
    void update(int /*delta*/) override {}
    void destroy() override {}
    void reinit() override {}
    bool closeRequested() override { return false; }
};

}  // namespace lumenfell::render
