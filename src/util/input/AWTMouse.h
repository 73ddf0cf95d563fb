#pragma once

#include <array>
#include <atomic>

#include "platform/Component.h"
#include "util/input/Mouse.h"

namespace lumenfell::util {

// A mouse fed by a component's events. The component may deliver them on another thread
// than the reader's: every value is stored and read whole.
class AWTMouse final : public Mouse,
                       public platform::ComponentMouseListener,
                       public platform::ComponentMouseMotionListener {
public:
    explicit AWTMouse(platform::Component& component);
    ~AWTMouse() override;
    AWTMouse(const AWTMouse&) = delete;
    AWTMouse& operator=(const AWTMouse&) = delete;

    // The movement of the last event, then 0 until the next one.
    int getDX() override { return dx_.exchange(0); }
    int getDY() override { return dy_.exchange(0); }
    int getX() override { return x_.load(); }
    int getY() override { return y_.load(); }
    bool isButtonDown(int button) override;

    void mousePressed(platform::ComponentMouseEvent& event) override;
    void mouseReleased(platform::ComponentMouseEvent& event) override;
    void mouseMoved(platform::ComponentMouseEvent& event) override { moved(event); }
    void mouseDragged(platform::ComponentMouseEvent& event) override { moved(event); }

private:
    void moved(platform::ComponentMouseEvent& event);
    void setButton(int componentButton, bool down);

    std::atomic<int> x_{0};
    std::atomic<int> y_{0};
    std::atomic<int> dx_{0};
    std::atomic<int> dy_{0};
    std::atomic<bool> first_{true};
    platform::Component& component_;
    std::array<std::atomic<bool>, 3> buttons_{};
};

}  // namespace lumenfell::util
