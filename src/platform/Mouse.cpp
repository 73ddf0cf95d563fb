/*
 * Keeps one process-wide mouse state that the internal functions fill during a poll and the static
 * Mouse methods read back. A poll begins with mouseBeginPoll, which empties the event queue; later
 * reports then update the position, the movement totals or the buttons, queue an event and, except
 * for the wheel, tell the observers. Readers can take the running totals, which a read sets back
 * to zero, or step through the queue with next() and ask for the fields of the current event. The
 * state has no lock, so callers must not use it from several threads at once.
 */
#include "platform/Mouse.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "platform/InputInternal.h"

namespace lumenfell::platform {

namespace {

struct MouseEvent {
    int button;
    bool down;
    int x;
    int y;
    int dwheel;
};

struct State {
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    int dwheel = 0;
    std::array<bool, Mouse::BUTTON_COUNT> buttons{};
    bool grabbed = false;
    std::vector<MouseEvent> events;
    // Index of the current event while haveCurrent is true, otherwise of the event that next()
    // will try.
    std::size_t read = 0;
    bool haveCurrent = false;
    std::vector<WindowMouseObserver*> observers;
};

State& state() {
    // Built on the first call, so it does not depend on the order in which other static objects
    // are set up.
    static State s;
    return s;
}

bool validButton(int button) {
    return button >= 0 && button < Mouse::BUTTON_COUNT;
}

// Game buttons (0 left, 1 right, 2 middle) to window-system numbers (1 left, 2 middle,
// 3 right, then the side buttons).
int windowButton(int button) {
    // Indexed without a check: the button must have passed validButton first.
    constexpr std::array<int, Mouse::BUTTON_COUNT> kNumbers = {1, 3, 2, 4, 5};
    return kNumbers[static_cast<std::size_t>(button)];
}

void tellObservers(WindowMouseEvent::Kind kind, int button) {
    State& s = state();
    if (s.observers.empty()) {
        return;
    }
    int width = 0;
    int height = 0;
    internal::windowSize(width, height);
    const bool dragging = std::any_of(s.buttons.begin(), s.buttons.end(), [](bool b) { return b; });
    // Turns y over for the observers: in a window 600 high, the bottom row 0 becomes 599.
    const WindowMouseEvent event{kind, s.x, height - 1 - s.y, button, dragging};
    // Observers may remove themselves while told.
    const std::vector<WindowMouseObserver*> observers = s.observers;
    // An observer that another one removes during this round is still called from the copy, so it
    // must stay alive until the round ends.
    for (WindowMouseObserver* observer : observers) {
        observer->onWindowMouseEvent(event);
    }
}

SDL_Window* currentWindow() {
    return internal::displayWindow();
}

// Callers add in long long, so the sum cannot overflow an int before it is cut to the range.
int clampInt(long long value, int low, int high) {
    return static_cast<int>(std::clamp<long long>(value, low, high));
}

}  // namespace

int Mouse::getX() {
    return state().x;
}

int Mouse::getY() {
    return state().y;
}

int Mouse::getDX() {
    State& s = state();
    const int result = s.dx;
    s.dx = 0;
    return result;
}

int Mouse::getDY() {
    State& s = state();
    const int result = s.dy;
    s.dy = 0;
    return result;
}

int Mouse::getDWheel() {
    State& s = state();
    const int result = s.dwheel;
    s.dwheel = 0;
    return result;
}

bool Mouse::isButtonDown(int button) {
    return validButton(button) && state().buttons[static_cast<std::size_t>(button)];
}

void Mouse::setCursorPosition(int x, int y) {
    State& s = state();
    // Stored without touching dx and dy, so a later mouseMovedTo that reports the warped position
    // finds a difference of 0. While grabbed, only the stored position changes.
    s.x = x;
    s.y = y;
    if (SDL_Window* window = currentWindow(); window != nullptr && !s.grabbed) {
        int width = 0;
        int height = 0;
        internal::windowSize(width, height);
        SDL_WarpMouseInWindow(window, x, height - 1 - y);
    }
}

void Mouse::setGrabbed(bool grab) {
    State& s = state();
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        // Relative mode hides the pointer and reports motion past the window's edges;
        // where the driver has none, confine and hide the pointer instead.
        if (SDL_SetRelativeMouseMode(grab ? SDL_TRUE : SDL_FALSE) != 0) {
            if (SDL_Window* window = currentWindow()) {
                SDL_SetWindowGrab(window, grab ? SDL_TRUE : SDL_FALSE);
            }
            SDL_ShowCursor(grab ? SDL_DISABLE : SDL_ENABLE);
        }
    }
    s.grabbed = grab;
    // Runs on every call, even one that repeats the present grab state.
    s.dx = 0;
    s.dy = 0;
    s.dwheel = 0;
}

bool Mouse::isGrabbed() {
    return state().grabbed;
}

// Steps on only if an event is current, so the first call after a poll gives index 0. With two
// events the calls answer true, true, false, and read then stays at 2.
bool Mouse::next() {
    State& s = state();
    if (s.haveCurrent) {
        ++s.read;
    }
    s.haveCurrent = s.read < s.events.size();
    return s.haveCurrent;
}

int Mouse::getEventButton() {
    const State& s = state();
    return s.haveCurrent ? s.events[s.read].button : -1;
}

bool Mouse::getEventButtonState() {
    const State& s = state();
    return s.haveCurrent && s.events[s.read].down;
}

int Mouse::getEventX() {
    const State& s = state();
    // With no current event the live position is given instead.
    return s.haveCurrent ? s.events[s.read].x : s.x;
}

int Mouse::getEventY() {
    const State& s = state();
    return s.haveCurrent ? s.events[s.read].y : s.y;
}

int Mouse::getEventDWheel() {
    const State& s = state();
    return s.haveCurrent ? s.events[s.read].dwheel : 0;
}

// Keeps a plain pointer and ignores a second registration; the observer must be removed before it
// is destroyed.
void Mouse::addObserver(WindowMouseObserver& observer) {
    State& s = state();
    if (std::find(s.observers.begin(), s.observers.end(), &observer) == s.observers.end()) {
        s.observers.push_back(&observer);
    }
}

void Mouse::removeObserver(WindowMouseObserver& observer) {
    State& s = state();
    s.observers.erase(std::remove(s.observers.begin(), s.observers.end(), &observer),
                      s.observers.end());
}

namespace internal {

void mouseBeginPoll() {
    State& s = state();
    s.events.clear();
    s.read = 0;
    s.haveCurrent = false;
}

void mouseMovedTo(int x, int y) {
    State& s = state();
    // The difference needs the old position, so it is added before x and y are overwritten: from
    // 10 to 15 with 2 unread gives 7.
    s.dx = clampInt(static_cast<long long>(s.dx) + x - s.x, -1'000'000, 1'000'000);
    s.dy = clampInt(static_cast<long long>(s.dy) + y - s.y, -1'000'000, 1'000'000);
    s.x = x;
    s.y = y;
    s.events.push_back({-1, false, x, y, 0});
    tellObservers(WindowMouseEvent::Kind::Moved, 0);
}

void mouseMovedBy(int dx, int dy, int windowWidth, int windowHeight) {
    State& s = state();
    s.dx = clampInt(static_cast<long long>(s.dx) + dx, -1'000'000, 1'000'000);
    s.dy = clampInt(static_cast<long long>(s.dy) + dy, -1'000'000, 1'000'000);
    // Movement counts in full while the position stops at the edge: at x 795 in a width of 800, a
    // move of 10 adds 10 to dx but leaves x at 799. The inner max keeps the upper bound from
    // falling below 0 for an empty window.
    s.x = clampInt(static_cast<long long>(s.x) + dx, 0, std::max(0, windowWidth - 1));
    s.y = clampInt(static_cast<long long>(s.y) + dy, 0, std::max(0, windowHeight - 1));
    s.events.push_back({-1, false, s.x, s.y, 0});
    tellObservers(WindowMouseEvent::Kind::Moved, 0);
}

void mouseButton(int button, bool down) {
    State& s = state();
    if (!validButton(button)) {
        return;
    }
    // Set before the observers are told, so releasing the last held button reports dragging as
    // false.
    s.buttons[static_cast<std::size_t>(button)] = down;
    s.events.push_back({button, down, s.x, s.y, 0});
    tellObservers(down ? WindowMouseEvent::Kind::Pressed : WindowMouseEvent::Kind::Released,
                  windowButton(button));
}

void mouseWheel(int amount) {
    State& s = state();
    s.dwheel = clampInt(static_cast<long long>(s.dwheel) + amount, -1'000'000, 1'000'000);
    s.events.push_back({-1, false, s.x, s.y, amount});
}

// Lets go of the buttons without queuing releases or telling observers; position, grab and
// observers stay.
void mouseReset() {
    State& s = state();
    s.dx = 0;
    s.dy = 0;
    s.dwheel = 0;
    s.buttons.fill(false);
    mouseBeginPoll();
}

}  // namespace internal

}  // namespace lumenfell::platform
