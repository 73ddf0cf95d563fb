/*
 * Collects what the window system and scripts report and passes it to the keyboard, mouse, pad and
 * window state. Input::poll() starts a new round, empties SDL's queue through a Dispatcher,
 * replays the scripted events in the order they were queued, then reads the pads and window flags.
 * The scripting calls only append to one static list, so their effect shows after the next poll.
 * That list has no lock, so scripting and polling belong on one thread.
 */
#include "platform/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/InputInternal.h"
#include "platform/Keyboard.h"

namespace lumenfell::platform {

namespace {

// What a holds depends on kind: a key code, a button, x, wheel notches, or 1 and 0 for focus. Only
// MoveTo uses b, for y, and only KeyDown and Text use character.
struct Scripted {
    enum class Kind { KeyDown, KeyUp, Text, MoveTo, ButtonDown, ButtonUp, Wheel, Close, Focus };
    Kind kind;
    int a;
    int b;
    char16_t character;
};

std::vector<Scripted>& pending() {
    static std::vector<Scripted> events;
    return events;
}

// Keys that type a control character, which the system sends no text for.
char16_t controlCharacter(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return u'\r';
        case SDL_SCANCODE_BACKSPACE:
            return u'\b';
        case SDL_SCANCODE_TAB:
            return u'\t';
        case SDL_SCANCODE_ESCAPE:
            return u'\x1b';
        case SDL_SCANCODE_DELETE:
            return u'\x7f';
        default:
            // Zero leaves the press open, so that the text event after it can supply the
            // character.
            return u'\0';
    }
}

// Game buttons: 0 left, 1 right, 2 middle, then the side buttons.
int gameButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

// Each code point of UTF-8 text that fits one UTF-16 unit; malformed bytes are skipped.
template <typename Sink>
void forEachCharacter(std::string_view text, Sink sink) {
    // The lead byte gives the length and the top bits, and each following byte adds six more. For
    // the bytes C3 A9, C3 & 1F is 3, and (3 << 6) | 29 gives E9, the letter é.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 1;
        char32_t point = lead;
        // Tested from the longest form down, because a lead byte of a longer form would pass the
        // tests for the shorter ones too.
        if (lead >= 0xF0) {
            length = 4;
            point = lead & 0x07U;
        } else if (lead >= 0xE0) {
            length = 3;
            point = lead & 0x0FU;
        } else if (lead >= 0xC0) {
            length = 2;
            point = lead & 0x1FU;
        } else if (lead >= 0x80) {
            // A continuation byte without a lead: step over it alone.
            ++i;
            continue;
        }
        // The text ends inside a sequence, so nothing complete is left to report.
        if (i + static_cast<std::size_t>(length) > text.size()) {
            return;
        }
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0U) == 0x80U;
            point = (point << 6U) | (next & 0x3FU);
        }
        i += static_cast<std::size_t>(length);
        // A point above FFFF, such as the emoji 1F600, would need two UTF-16 units, and the sink
        // takes one. The surrogate range stands for no character of its own.
        if (valid && point <= 0xFFFF && (point < 0xD800 || point > 0xDFFF)) {
            sink(static_cast<char16_t>(point));
        }
    }
}

struct Dispatcher {
    // Text that follows a held key's repeated press belongs to it and is dropped too.
    bool dropText = false;

    void handle(const SDL_Event& event) {
        // Each event uses up the flag, so only text directly after a repeated press is dropped.
        // Holding A gives a press and its text, then repeated presses whose texts are skipped.
        const bool wasDropping = dropText;
        dropText = false;
        switch (event.type) {
            case SDL_QUIT:
                internal::windowCloseRequested();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    internal::windowCloseRequested();
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = event.type == SDL_KEYDOWN;
                if (event.key.repeat != 0) {
                    // A release is not followed by text of its own, so only a press sets the flag.
                    dropText = down;
                    break;
                }
                const SDL_Scancode scancode = event.key.keysym.scancode;
                internal::keyboardKey(Keyboard::fromScancode(scancode), down,
                                      down ? controlCharacter(scancode) : u'\0');
                break;
            }
            case SDL_TEXTINPUT:
                if (!wasDropping) {
                    forEachCharacter(event.text.text,
                                     [](char16_t c) { internal::keyboardText(c); });
                }
                break;
            case SDL_MOUSEMOTION: {
                int width = 0;
                int height = 0;
                // SDL counts y down from the top while the game counts up from the bottom. In a
                // window 480 high, SDL's y 0 becomes 479 and 479 becomes 0; relative motion only
                // changes its sign.
                internal::windowSize(width, height);
                if (SDL_GetRelativeMouseMode() == SDL_TRUE) {
                    internal::mouseMovedBy(event.motion.xrel, -event.motion.yrel, width, height);
                } else {
                    internal::mouseMovedTo(event.motion.x, height - 1 - event.motion.y);
                }
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                internal::mouseButton(gameButton(event.button.button),
                                      event.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL: {
                // A flipped wheel reports the opposite sign, which is undone here. One notch is
                // passed on as 120.
                const int sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
                internal::mouseWheel(event.wheel.y * sign * 120);
                break;
            }
            default:
                break;
        }
    }
};

// Goes straight to the internal state functions: keys are game codes already, and y already counts
// from the bottom, so none of the Dispatcher's conversions apply.
void applyScripted() {
    std::vector<Scripted>& events = pending();
    for (const Scripted& event : events) {
        switch (event.kind) {
            case Scripted::Kind::KeyDown:
                internal::keyboardKey(event.a, true, event.character);
                break;
            case Scripted::Kind::KeyUp:
                internal::keyboardKey(event.a, false, u'\0');
                break;
            case Scripted::Kind::Text:
                internal::keyboardText(event.character);
                break;
            case Scripted::Kind::MoveTo:
                internal::mouseMovedTo(event.a, event.b);
                break;
            case Scripted::Kind::ButtonDown:
                internal::mouseButton(event.a, true);
                break;
            case Scripted::Kind::ButtonUp:
                internal::mouseButton(event.a, false);
                break;
            case Scripted::Kind::Wheel:
                // The clamp keeps the product within 960000 either way, so a huge scripted count
                // cannot overflow the int.
                internal::mouseWheel(std::clamp(event.a, -8000, 8000) * 120);
                break;
            case Scripted::Kind::Close:
                internal::windowCloseRequested();
                break;
            case Scripted::Kind::Focus:
                internal::windowFocusScripted(event.a != 0);
                break;
        }
    }
    // Each scripted event takes effect in one poll only.
    events.clear();
}

}  // namespace

void Input::poll() {
    // Must come before any event is passed on, since it drops the key events of the previous poll.
    internal::keyboardBeginPoll();
    internal::mouseBeginPoll();
    // Without SDL's event subsystem there is no queue to read, but scripted input below still
    // works.
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        Dispatcher dispatcher;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            dispatcher.handle(event);
        }
    }
    applyScripted();
    internal::controllersPoll();
    // Last, so that it sees the focus changes and close requests handled above.
    internal::windowRefreshFlags();
}

void Input::pressKey(int key, char16_t character) {
    pending().push_back({Scripted::Kind::KeyDown, key, 0, character});
}

void Input::releaseKey(int key) {
    pending().push_back({Scripted::Kind::KeyUp, key, 0, u'\0'});
}

void Input::typeText(char16_t character) {
    pending().push_back({Scripted::Kind::Text, 0, 0, character});
}

void Input::moveMouse(int x, int y) {
    pending().push_back({Scripted::Kind::MoveTo, x, y, u'\0'});
}

void Input::pressMouseButton(int button) {
    pending().push_back({Scripted::Kind::ButtonDown, button, 0, u'\0'});
}

void Input::releaseMouseButton(int button) {
    pending().push_back({Scripted::Kind::ButtonUp, button, 0, u'\0'});
}

// Any count is accepted here; applyScripted() limits it.
void Input::scrollWheel(int notches) {
    pending().push_back({Scripted::Kind::Wheel, notches, 0, u'\0'});
}

void Input::requestClose() {
    pending().push_back({Scripted::Kind::Close, 0, 0, u'\0'});
}

void Input::changeFocus(bool focused) {
    pending().push_back({Scripted::Kind::Focus, focused ? 1 : 0, 0, u'\0'});
}

// Pending events go first, so that nothing scripted earlier can undo the reset at the next poll.
void Input::reset() {
    pending().clear();
    internal::windowFocusScripted(true);
    internal::keyboardReset();
    internal::mouseReset();
}

}  // namespace lumenfell::platform
