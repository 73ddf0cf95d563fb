#pragma once

namespace lumenfell::render {

// What the window's frame loop drives.
class WindowListener {
public:
    virtual ~WindowListener() = default;

    // Once, after the display exists and the base OpenGL state is set.
    virtual void init() = 0;
    // Every visible frame, after the buffers are cleared; delta in milliseconds.
    virtual void render(int delta) = 0;
    // Every visible frame, before the buffers are cleared; delta in milliseconds.
    virtual void update(int delta) = 0;
    // Before the display mode changes in setDimensions.
    virtual void destroy() = 0;
    // After the display mode has changed in setDimensions and the base state is set again.
    virtual void reinit() = 0;
    // The user asked to close the window: false lets it close, true keeps it open.
    virtual bool closeRequested() = 0;
};

}  // namespace lumenfell::render
