#pragma once

namespace lumenfell::platform {

// A mouse event as the window delivers it to observers: positions in window pixels with
// y counted down from the top edge, buttons numbered 1 (left), 2 (middle) and 3 (right)
// as window systems number them; 0 for a move.
struct WindowMouseEvent {
    enum class Kind { Pressed, Released, Moved };
    Kind kind;
    int x;
    int y;
    int button;
    // Some button is held during a move.
    bool dragging;
};

// Told of every mouse event of the window as each poll takes it in.
class WindowMouseObserver {
public:
    virtual ~WindowMouseObserver() = default;
    virtual void onWindowMouseEvent(const WindowMouseEvent& event) = 0;
};

// The mouse as of the last poll. Positions are window pixels with y counted up from the
// bottom edge (the bottom row is 0); buttons are 0 left, 1 right, 2 middle.
class Mouse {
public:
    Mouse() = delete;

    static constexpr int BUTTON_COUNT = 5;

    static int getX();
    static int getY();
    // Movement since the previous read of the same axis (each read takes it away), in
    // pixels, y up. Warping the pointer is not movement.
    static int getDX();
    static int getDY();
    // Wheel movement since the previous read: 120 a notch, positive away from the user.
    static int getDWheel();
    static bool isButtonDown(int button);
    static int getButtonCount() { return BUTTON_COUNT; }

    // Moves the pointer (window pixels, y up); the next reads of the position see it.
    static void setCursorPosition(int x, int y);
    // A grabbed pointer is hidden, kept in the window and reports movement without bound.
    // Changing the grab forgets movement not read yet.
    static void setGrabbed(bool grab);
    static bool isGrabbed();

    // The button and wheel events and moves of the last poll, in order, each read once:
    // next() moves to the following event and answers false when none is left. Events not
    // read by the next poll are dropped.
    static bool next();
    // The event's button, -1 for a move or the wheel.
    static int getEventButton();
    static bool getEventButtonState();
    static int getEventX();
    static int getEventY();
    static int getEventDWheel();

    static void addObserver(WindowMouseObserver& observer);
    static void removeObserver(WindowMouseObserver& observer);
};

}  // namespace lumenfell::platform
