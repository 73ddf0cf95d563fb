#pragma once

#include <vector>

#include "platform/Mouse.h"

namespace lumenfell::platform {

// A mouse event of a window-system component: the position in the component's pixels
// with y counted down from its top edge, and the button numbered 1 to 3 (0 for a move).
struct ComponentMouseEvent {
    int x = 0;
    int y = 0;
    int button = 0;
    bool consumed = false;

    void consume() { consumed = true; }
};

class ComponentMouseListener {
public:
    virtual ~ComponentMouseListener() = default;
    virtual void mousePressed(ComponentMouseEvent& event) = 0;
    virtual void mouseReleased(ComponentMouseEvent& event) = 0;
    virtual void mouseClicked(ComponentMouseEvent& /*event*/) {}
    virtual void mouseEntered(ComponentMouseEvent& /*event*/) {}
    virtual void mouseExited(ComponentMouseEvent& /*event*/) {}
};

class ComponentMouseMotionListener {
public:
    virtual ~ComponentMouseMotionListener() = default;
    virtual void mouseMoved(ComponentMouseEvent& event) = 0;
    virtual void mouseDragged(ComponentMouseEvent& event) = 0;
};

// Something on screen that delivers mouse events to its listeners.
class Component {
public:
    virtual ~Component() = default;
    virtual int getHeight() const = 0;
    virtual void addMouseListener(ComponentMouseListener& listener) = 0;
    virtual void removeMouseListener(ComponentMouseListener& listener) = 0;
    virtual void addMouseMotionListener(ComponentMouseMotionListener& listener) = 0;
    virtual void removeMouseMotionListener(ComponentMouseMotionListener& listener) = 0;
};

// The display's window as a component: its press, release, move and drag events reach
// the listeners on the display thread as each poll takes them in.
class WindowComponent final : public Component, private WindowMouseObserver {
public:
    WindowComponent();
    ~WindowComponent() override;
    WindowComponent(const WindowComponent&) = delete;
    WindowComponent& operator=(const WindowComponent&) = delete;

    int getHeight() const override;
    void addMouseListener(ComponentMouseListener& listener) override;
    void removeMouseListener(ComponentMouseListener& listener) override;
    void addMouseMotionListener(ComponentMouseMotionListener& listener) override;
    void removeMouseMotionListener(ComponentMouseMotionListener& listener) override;

private:
    void onWindowMouseEvent(const WindowMouseEvent& event) override;

    std::vector<ComponentMouseListener*> mouseListeners_;
    std::vector<ComponentMouseMotionListener*> motionListeners_;
};

}  // namespace lumenfell::platform
