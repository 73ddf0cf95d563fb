/*
 * Keeps which keys are down and the key events of the last poll, and turns SDL scan codes into
 * game key codes through a table built at compile time. The internal functions fill one static
 * State during a poll, and the Keyboard methods read it afterwards, walking the events with a
 * cursor. A new poll empties the events but leaves the down flags, so a key counts as held until
 * its release arrives. Typed text comes after its press and is written into that press's event.
 */
#include "platform/Keyboard.h"

#include <SDL2/SDL_scancode.h>

#include <array>
#include <cstddef>
#include <vector>

#include "platform/InputInternal.h"

namespace lumenfell::platform {

namespace {

using K = Keyboard;

// Two scan codes may share one key code, as Print Screen and SysRq do. A scan code should be
// listed once, because a later entry would replace an earlier one.
struct Entry {
    SDL_Scancode scancode;
    int key;
};

// Every key of a PC keyboard (104 and 105 keys, the Japanese and Brazilian extras) and
// the few further keys that have a PC scan code of their own.
constexpr Entry kTable[] = {
    {SDL_SCANCODE_ESCAPE, K::KEY_ESCAPE},
    {SDL_SCANCODE_1, K::KEY_1},
    {SDL_SCANCODE_2, K::KEY_2},
    {SDL_SCANCODE_3, K::KEY_3},
    {SDL_SCANCODE_4, K::KEY_4},
    {SDL_SCANCODE_5, K::KEY_5},
    {SDL_SCANCODE_6, K::KEY_6},
    {SDL_SCANCODE_7, K::KEY_7},
    {SDL_SCANCODE_8, K::KEY_8},
    {SDL_SCANCODE_9, K::KEY_9},
    {SDL_SCANCODE_0, K::KEY_0},
    {SDL_SCANCODE_MINUS, K::KEY_MINUS},
    {SDL_SCANCODE_EQUALS, K::KEY_EQUALS},
    {SDL_SCANCODE_BACKSPACE, K::KEY_BACK},
    {SDL_SCANCODE_TAB, K::KEY_TAB},
    {SDL_SCANCODE_Q, K::KEY_Q},
    {SDL_SCANCODE_W, K::KEY_W},
    {SDL_SCANCODE_E, K::KEY_E},
    {SDL_SCANCODE_R, K::KEY_R},
    {SDL_SCANCODE_T, K::KEY_T},
    {SDL_SCANCODE_Y, K::KEY_Y},
    {SDL_SCANCODE_U, K::KEY_U},
    {SDL_SCANCODE_I, K::KEY_I},
    {SDL_SCANCODE_O, K::KEY_O},
    {SDL_SCANCODE_P, K::KEY_P},
    {SDL_SCANCODE_LEFTBRACKET, K::KEY_LBRACKET},
    {SDL_SCANCODE_RIGHTBRACKET, K::KEY_RBRACKET},
    {SDL_SCANCODE_RETURN, K::KEY_RETURN},
    {SDL_SCANCODE_LCTRL, K::KEY_LCONTROL},
    {SDL_SCANCODE_A, K::KEY_A},
    {SDL_SCANCODE_S, K::KEY_S},
    {SDL_SCANCODE_D, K::KEY_D},
    {SDL_SCANCODE_F, K::KEY_F},
    {SDL_SCANCODE_G, K::KEY_G},
    {SDL_SCANCODE_H, K::KEY_H},
    {SDL_SCANCODE_J, K::KEY_J},
    {SDL_SCANCODE_K, K::KEY_K},
    {SDL_SCANCODE_L, K::KEY_L},
    {SDL_SCANCODE_SEMICOLON, K::KEY_SEMICOLON},
    {SDL_SCANCODE_APOSTROPHE, K::KEY_APOSTROPHE},
    {SDL_SCANCODE_GRAVE, K::KEY_GRAVE},
    // Hankaku/Zenkaku of Japanese keyboards sits where the grave key is, with its code.
    {SDL_SCANCODE_LANG5, K::KEY_GRAVE},
    {SDL_SCANCODE_LSHIFT, K::KEY_LSHIFT},
    {SDL_SCANCODE_BACKSLASH, K::KEY_BACKSLASH},
    // The ISO keyboard's key left of Enter sends the same scan code as backslash.
    {SDL_SCANCODE_NONUSHASH, K::KEY_BACKSLASH},
    {SDL_SCANCODE_Z, K::KEY_Z},
    {SDL_SCANCODE_X, K::KEY_X},
    {SDL_SCANCODE_C, K::KEY_C},
    {SDL_SCANCODE_V, K::KEY_V},
    {SDL_SCANCODE_B, K::KEY_B},
    {SDL_SCANCODE_N, K::KEY_N},
    {SDL_SCANCODE_M, K::KEY_M},
    {SDL_SCANCODE_COMMA, K::KEY_COMMA},
    {SDL_SCANCODE_PERIOD, K::KEY_PERIOD},
    {SDL_SCANCODE_SLASH, K::KEY_SLASH},
    {SDL_SCANCODE_RSHIFT, K::KEY_RSHIFT},
    {SDL_SCANCODE_KP_MULTIPLY, K::KEY_MULTIPLY},
    {SDL_SCANCODE_LALT, K::KEY_LMENU},
    {SDL_SCANCODE_SPACE, K::KEY_SPACE},
    {SDL_SCANCODE_CAPSLOCK, K::KEY_CAPITAL},
    {SDL_SCANCODE_F1, K::KEY_F1},
    {SDL_SCANCODE_F2, K::KEY_F2},
    {SDL_SCANCODE_F3, K::KEY_F3},
    {SDL_SCANCODE_F4, K::KEY_F4},
    {SDL_SCANCODE_F5, K::KEY_F5},
    {SDL_SCANCODE_F6, K::KEY_F6},
    {SDL_SCANCODE_F7, K::KEY_F7},
    {SDL_SCANCODE_F8, K::KEY_F8},
    {SDL_SCANCODE_F9, K::KEY_F9},
    {SDL_SCANCODE_F10, K::KEY_F10},
    {SDL_SCANCODE_NUMLOCKCLEAR, K::KEY_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, K::KEY_SCROLL},
    {SDL_SCANCODE_KP_7, K::KEY_NUMPAD7},
    {SDL_SCANCODE_KP_8, K::KEY_NUMPAD8},
    {SDL_SCANCODE_KP_9, K::KEY_NUMPAD9},
    {SDL_SCANCODE_KP_MINUS, K::KEY_SUBTRACT},
    {SDL_SCANCODE_KP_4, K::KEY_NUMPAD4},
    {SDL_SCANCODE_KP_5, K::KEY_NUMPAD5},
    {SDL_SCANCODE_KP_6, K::KEY_NUMPAD6},
    {SDL_SCANCODE_KP_PLUS, K::KEY_ADD},
    {SDL_SCANCODE_KP_1, K::KEY_NUMPAD1},
    {SDL_SCANCODE_KP_2, K::KEY_NUMPAD2},
    {SDL_SCANCODE_KP_3, K::KEY_NUMPAD3},
    {SDL_SCANCODE_KP_0, K::KEY_NUMPAD0},
    {SDL_SCANCODE_KP_PERIOD, K::KEY_DECIMAL},
    {SDL_SCANCODE_NONUSBACKSLASH, K::KEY_OEM_102},
    {SDL_SCANCODE_F11, K::KEY_F11},
    {SDL_SCANCODE_F12, K::KEY_F12},
    {SDL_SCANCODE_F13, K::KEY_F13},
    {SDL_SCANCODE_F14, K::KEY_F14},
    {SDL_SCANCODE_F15, K::KEY_F15},
    {SDL_SCANCODE_F16, K::KEY_F16},
    {SDL_SCANCODE_F17, K::KEY_F17},
    {SDL_SCANCODE_F18, K::KEY_F18},
    {SDL_SCANCODE_F19, K::KEY_F19},
    {SDL_SCANCODE_INTERNATIONAL2, K::KEY_KANA},
    {SDL_SCANCODE_LANG3, K::KEY_KANA},
    {SDL_SCANCODE_INTERNATIONAL1, K::KEY_ABNT_C1},
    {SDL_SCANCODE_INTERNATIONAL4, K::KEY_CONVERT},
    {SDL_SCANCODE_INTERNATIONAL5, K::KEY_NOCONVERT},
    {SDL_SCANCODE_INTERNATIONAL3, K::KEY_YEN},
    {SDL_SCANCODE_KP_EQUALS, K::KEY_NUMPADEQUALS},
    {SDL_SCANCODE_STOP, K::KEY_STOP},
    {SDL_SCANCODE_KP_ENTER, K::KEY_NUMPADENTER},
    {SDL_SCANCODE_RCTRL, K::KEY_RCONTROL},
    {SDL_SCANCODE_KP_COMMA, K::KEY_NUMPADCOMMA},
    {SDL_SCANCODE_KP_DIVIDE, K::KEY_DIVIDE},
    {SDL_SCANCODE_PRINTSCREEN, K::KEY_SYSRQ},
    {SDL_SCANCODE_SYSREQ, K::KEY_SYSRQ},
    {SDL_SCANCODE_RALT, K::KEY_RMENU},
    {SDL_SCANCODE_PAUSE, K::KEY_PAUSE},
    {SDL_SCANCODE_HOME, K::KEY_HOME},
    {SDL_SCANCODE_UP, K::KEY_UP},
    {SDL_SCANCODE_PAGEUP, K::KEY_PRIOR},
    {SDL_SCANCODE_LEFT, K::KEY_LEFT},
    {SDL_SCANCODE_RIGHT, K::KEY_RIGHT},
    {SDL_SCANCODE_END, K::KEY_END},
    {SDL_SCANCODE_DOWN, K::KEY_DOWN},
    {SDL_SCANCODE_PAGEDOWN, K::KEY_NEXT},
    {SDL_SCANCODE_INSERT, K::KEY_INSERT},
    {SDL_SCANCODE_DELETE, K::KEY_DELETE},
    {SDL_SCANCODE_CLEAR, K::KEY_CLEAR},
    {SDL_SCANCODE_LGUI, K::KEY_LMETA},
    {SDL_SCANCODE_RGUI, K::KEY_RMETA},
    {SDL_SCANCODE_APPLICATION, K::KEY_APPS},
    {SDL_SCANCODE_POWER, K::KEY_POWER},
    {SDL_SCANCODE_SLEEP, K::KEY_SLEEP},
};

// Turns the list into an array indexed by scan code, so that a lookup needs no search. Slots
// without an entry stay 0, which is KEY_NONE. Key codes fit a byte because all are below
// KEYBOARD_SIZE, 256.
constexpr std::array<std::uint8_t, SDL_NUM_SCANCODES> buildTable() {
    std::array<std::uint8_t, SDL_NUM_SCANCODES> table{};
    for (const Entry& entry : kTable) {
        table[static_cast<std::size_t>(entry.scancode)] = static_cast<std::uint8_t>(entry.key);
    }
    return table;
}

// Being constexpr, the table is filled by the compiler, and an entry with a scan code outside the
// array would not compile.
constexpr std::array<std::uint8_t, SDL_NUM_SCANCODES> kScancodeToKey = buildTable();

struct KeyEvent {
    int key;
    bool down;
    char16_t character;
};

// Shared by both sides. The down flags are indexed by key code and outlive a poll; the events and
// the indices into them are valid for one poll.
struct State {
    std::array<bool, Keyboard::KEYBOARD_SIZE> down{};
    std::vector<KeyEvent> events;
    // Index of the event that next() made current; events before it have been read.
    std::size_t read = 0;
    // Tells "nothing read yet" from "at event 0", as read is 0 in both cases.
    bool haveCurrent = false;
    // The press that typed text may still be attached to (index into events).
    std::size_t lastPress = 0;
    // While false, lastPress has no meaning and must not be used as an index.
    bool lastPressOpen = false;
};

State& state() {
    static State s;
    return s;
}

// KEY_NONE is left out, so it is never marked as down, and codes outside the array are refused
// before they index it.
bool validKey(int key) {
    return key > Keyboard::KEY_NONE && key < Keyboard::KEYBOARD_SIZE;
}

}  // namespace

int Keyboard::fromScancode(int scancode) {
    // SDL's number may come from anywhere, so the range is checked before the table is indexed. A
    // scan code in range but not in kTable also ends as KEY_NONE.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) {
        return KEY_NONE;
    }
    return kScancodeToKey[static_cast<std::size_t>(scancode)];
}

bool Keyboard::isKeyDown(int key) {
    return validKey(key) && state().down[static_cast<std::size_t>(key)];
}

// The cursor moves on only from a current event. With two events, the first call stays at 0, the
// second goes to 1, and the third reaches 2 and answers false. Further calls then leave it at 2,
// since nothing is current any more.
bool Keyboard::next() {
    State& s = state();
    if (s.haveCurrent) {
        ++s.read;
    }
    s.haveCurrent = s.read < s.events.size();
    return s.haveCurrent;
}

// KEY_NONE comes back both when there is no current event and for text without a key, so only
// next() tells whether the events have run out.
int Keyboard::getEventKey() {
    const State& s = state();
    return s.haveCurrent ? s.events[s.read].key : KEY_NONE;
}

// False stands for a release, but also for no current event.
bool Keyboard::getEventKeyState() {
    const State& s = state();
    return s.haveCurrent && s.events[s.read].down;
}

char16_t Keyboard::getEventCharacter() {
    const State& s = state();
    return s.haveCurrent ? s.events[s.read].character : u'\0';
}

namespace internal {

// Called at the start of each poll and by keyboardReset(). The open press must be closed along
// with clearing the events, or late text would be written through an index into the emptied list.
void keyboardBeginPoll() {
    State& s = state();
    s.events.clear();
    s.read = 0;
    s.haveCurrent = false;
    s.lastPressOpen = false;
}

void keyboardKey(int key, bool down, char16_t character) {
    State& s = state();
    if (!validKey(key)) {
        // The text of an unknown key may follow. Closing the earlier press keeps that text from
        // being attached to the wrong key; it then arrives as a press of KEY_NONE.
        s.lastPressOpen = false;
        return;
    }
    // The flag shows the state after the last event of a poll. A key pressed and released within
    // one poll reads as up, while both events can still be read with next().
    s.down[static_cast<std::size_t>(key)] = down;
    s.events.push_back({key, down, character});
    // Only a press without a character waits for text. Enter brings its own, so it stays closed,
    // and a release closes whatever press was open before it.
    s.lastPressOpen = down && character == u'\0';
    // Set for releases too, which does no harm while lastPressOpen is false.
    s.lastPress = s.events.size() - 1;
}

// A press takes one character. If a key delivers two, the first goes into its event and the second
// is queued as a press of KEY_NONE.
void keyboardText(char16_t character) {
    State& s = state();
    if (s.lastPressOpen) {
        s.events[s.lastPress].character = character;
        s.lastPressOpen = false;
        return;
    }
    // This press sets no down flag and no release follows it, so readers must not wait for one.
    s.events.push_back({Keyboard::KEY_NONE, true, character});
}

void keyboardReset() {
    State& s = state();
    s.down.fill(false);
    // Drops the unread events and closes the open press as well. No release events are queued for
    // the keys that were down.
    keyboardBeginPoll();
}

}  // namespace internal

}  // namespace lumenfell::platform
