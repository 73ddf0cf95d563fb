#pragma once

#include <memory>

namespace lumenfell::platform {
class Component;
}

namespace lumenfell::util {

// A mouse behind one interface: positions in pixels with y counted up from the bottom
// edge, movement since it was last read, and buttons 0 to 2.
class Mouse {
public:
    static constexpr int BUTTON0 = 0;
    static constexpr int BUTTON1 = 1;
    static constexpr int BUTTON2 = 2;

    virtual ~Mouse() = default;
    virtual int getDX() = 0;
    virtual int getDY() = 0;
    virtual int getX() = 0;
    virtual int getY() = 0;
    virtual bool isButtonDown(int button) = 0;

    // The window and input layer's mouse becomes the current one.
    static void init();
    // A mouse over the component's events becomes the current one; the component must
    // outlive it.
    static void init(platform::Component& component);
    // The current mouse, nullptr before either init.
    static Mouse* get() { return impl.get(); }

private:
    static inline std::unique_ptr<Mouse> impl;
};

}  // namespace lumenfell::util
