/*
 * Checks the keyboard at two levels: the table that turns SDL scancodes into key codes, and the
 * stream of key events built from SDL's queue. The event tests push SDL events, call Input::poll
 * once to take them in, and then read either the held state with isKeyDown or the single events
 * with next and the getEvent calls. Keyboard and Input keep static state, so the fixture resets it
 * before and after each test.
 */
#include "platform/Keyboard.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "platform/Input.h"

namespace lumenfell::platform {
namespace {

using K = Keyboard;

TEST(KeyCodes, ScancodesBecomeThePcKeyboardsNumbers) {
    // Several right-hand and navigation keys lie 128 above a partner: right Ctrl is 157 = 29 +
    // 128, keypad Enter 156 = 28 + 128, and Home 199 = 71 + 128, where 71 is keypad 7.
    const std::map<SDL_Scancode, int> expected = {
        {SDL_SCANCODE_ESCAPE, 1},
        {SDL_SCANCODE_1, 2},
        {SDL_SCANCODE_0, 11},
        {SDL_SCANCODE_BACKSPACE, 14},
        {SDL_SCANCODE_TAB, 15},
        {SDL_SCANCODE_Q, 16},
        {SDL_SCANCODE_R, 19},
        {SDL_SCANCODE_RETURN, 28},
        {SDL_SCANCODE_LCTRL, 29},
        {SDL_SCANCODE_A, 30},
        {SDL_SCANCODE_S, 31},
        {SDL_SCANCODE_D, 32},
        {SDL_SCANCODE_Z, 44},
        {SDL_SCANCODE_X, 45},
        {SDL_SCANCODE_C, 46},
        {SDL_SCANCODE_M, 50},
        {SDL_SCANCODE_LALT, 56},
        {SDL_SCANCODE_SPACE, 57},
        {SDL_SCANCODE_F1, 59},
        {SDL_SCANCODE_F7, 65},
        {SDL_SCANCODE_F8, 66},
        {SDL_SCANCODE_F9, 67},
        {SDL_SCANCODE_F10, 68},
        {SDL_SCANCODE_F11, 87},
        {SDL_SCANCODE_F12, 88},
        {SDL_SCANCODE_KP_7, 71},
        {SDL_SCANCODE_KP_0, 82},
        {SDL_SCANCODE_KP_ENTER, 156},
        {SDL_SCANCODE_RCTRL, 157},
        {SDL_SCANCODE_KP_DIVIDE, 181},
        {SDL_SCANCODE_RALT, 184},
        {SDL_SCANCODE_HOME, 199},
        {SDL_SCANCODE_UP, 200},
        {SDL_SCANCODE_PAGEUP, 201},
        {SDL_SCANCODE_LEFT, 203},
        {SDL_SCANCODE_RIGHT, 205},
        {SDL_SCANCODE_END, 207},
        {SDL_SCANCODE_DOWN, 208},
        {SDL_SCANCODE_PAGEDOWN, 209},
        {SDL_SCANCODE_INSERT, 210},
        {SDL_SCANCODE_DELETE, 211},
        {SDL_SCANCODE_LGUI, 219},
        {SDL_SCANCODE_APPLICATION, 221},
        {SDL_SCANCODE_NONUSBACKSLASH, 86},
        {SDL_SCANCODE_PAUSE, 197},
        {SDL_SCANCODE_PRINTSCREEN, 183},
    };
    for (const auto& [scancode, key] : expected) {
        EXPECT_EQ(K::fromScancode(scancode), key) << SDL_GetScancodeName(scancode);
    }
}

TEST(KeyCodes, EveryKeyOfAPcKeyboardHasItsOwnCode) {
    // The 105 keys of an ISO keyboard (the ISO key left of Enter shares backslash's code).
    std::set<int> codes;
    int keys = 0;
    // Takes a run of neighbouring scancodes, both ends included. The set drops duplicates while
    // the counter does not, so equal totals at the end prove that no two of these keys share a
    // code.
    const auto add = [&](int first, int last) {
        for (int s = first; s <= last; ++s) {
            const int key = K::fromScancode(s);
            EXPECT_NE(key, K::KEY_NONE) << SDL_GetScancodeName(static_cast<SDL_Scancode>(s));
            codes.insert(key);
            ++keys;
        }
    };
    add(SDL_SCANCODE_A, SDL_SCANCODE_0);                         // letters and digits: 36
    add(SDL_SCANCODE_RETURN, SDL_SCANCODE_BACKSLASH);            // 10
    add(SDL_SCANCODE_SEMICOLON, SDL_SCANCODE_KP_PERIOD);         // 49
    add(SDL_SCANCODE_NONUSBACKSLASH, SDL_SCANCODE_APPLICATION);  // 2
    add(SDL_SCANCODE_LCTRL, SDL_SCANCODE_RGUI);                  // 8
    EXPECT_EQ(keys, 105);
    EXPECT_EQ(codes.size(), 105U);
    // This scancode lies between the second and third runs and was left out of them, because its
    // shared code would make the set smaller than the count.
    EXPECT_EQ(K::fromScancode(SDL_SCANCODE_NONUSHASH), K::KEY_BACKSLASH);
    // Codes serve as numbers below KEYBOARD_SIZE, so one at or above it would fall outside that
    // range.
    for (const int code : codes) {
        EXPECT_LT(code, K::KEYBOARD_SIZE);
    }
    EXPECT_EQ(K::fromScancode(SDL_SCANCODE_UNKNOWN), K::KEY_NONE);
    EXPECT_EQ(K::fromScancode(SDL_SCANCODE_AUDIONEXT), K::KEY_NONE);
    // Numbers outside SDL's range must be caught before any table lookup.
    EXPECT_EQ(K::fromScancode(-1), K::KEY_NONE);
    EXPECT_EQ(K::fromScancode(100000), K::KEY_NONE);
}

// Key events through SDL's own queue, as the window system delivers them.
class KeyboardEvents : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Reset and poll together give each test a start without held keys or unread events.
        Input::reset();
        Input::poll();
    }
    void TearDown() override {
        Input::reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    // Puts the event in SDL's queue and no more; the keyboard learns of it at the next
    // Input::poll.
    static void key(SDL_Scancode scancode, bool down, bool repeat = false) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.scancode = scancode;
        SDL_PushEvent(&event);
    }
    static void text(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event starts out zeroed and the copy stops one byte short of the buffer, so the text
        // always ends in a NUL.
        std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
        SDL_PushEvent(&event);
    }

    struct Seen {
        int key;
        bool down;
        char16_t character;
        bool operator==(const Seen&) const = default;
    };
    // Reads the events up to the end and thereby uses them up; a second call without a new poll
    // would find none.
    static std::vector<Seen> drain() {
        std::vector<Seen> seen;
        while (K::next()) {
            seen.push_back({K::getEventKey(), K::getEventKeyState(), K::getEventCharacter()});
        }
        return seen;
    }
};

TEST_F(KeyboardEvents, PressesCarryTheirTextAndHeldKeysDoNotRepeat) {
    key(SDL_SCANCODE_A, true);
    text("a");
    key(SDL_SCANCODE_A, true, true);  // the system's key repeat
    text("a");
    key(SDL_SCANCODE_RETURN, true);
    key(SDL_SCANCODE_A, false);
    text("\xc3\xa9");  // an input method's é, with no key
    Input::poll();
    // The state is that after the whole batch: A was pressed and released within it and so reads
    // as up, although its press is still among the events.
    EXPECT_TRUE(K::isKeyDown(K::KEY_RETURN));
    EXPECT_FALSE(K::isKeyDown(K::KEY_A));
    // Seven SDL events become four. The first "a" joins the press before it, the repeat vanishes
    // together with its text, Return gets its carriage return without a text event, and text that
    // belongs to no press arrives as a press of KEY_NONE.
    EXPECT_EQ(drain(), (std::vector<Seen>{{K::KEY_A, true, u'a'},
                                          {K::KEY_RETURN, true, u'\r'},
                                          {K::KEY_A, false, 0},
                                          {K::KEY_NONE, true, u'\u00e9'}}));
    EXPECT_FALSE(K::next());
    // Once next has answered false, the current event is blank and no longer the last one read.
    EXPECT_EQ(K::getEventKey(), K::KEY_NONE);
}

TEST_F(KeyboardEvents, StateHoldsBetweenPollsAndUnreadEventsGoAtTheNext) {
    key(SDL_SCANCODE_LEFT, true);
    Input::poll();
    EXPECT_TRUE(K::isKeyDown(K::KEY_LEFT));
    Input::poll();
    EXPECT_TRUE(K::isKeyDown(K::KEY_LEFT));  // still held
    EXPECT_FALSE(K::next());                 // the press was the previous poll's
    // Numbers that are no key read as not held.
    EXPECT_FALSE(K::isKeyDown(-1));
    EXPECT_FALSE(K::isKeyDown(256));
}

TEST_F(KeyboardEvents, ScriptedKeysFollowTheSystemsEvents) {
    key(SDL_SCANCODE_F9, true);
    // Scripted input waits for the poll as well. The x attaches to the scripted F7 press before it
    // instead of becoming an event of its own, and the release comes last, so F9 ends up not held.
    Input::pressKey(K::KEY_F7);
    Input::typeText(u'x');
    Input::releaseKey(K::KEY_F9);
    Input::poll();
    EXPECT_TRUE(K::isKeyDown(K::KEY_F7));
    EXPECT_FALSE(K::isKeyDown(K::KEY_F9));
    EXPECT_EQ(drain(), (std::vector<Seen>{
                           {K::KEY_F9, true, 0}, {K::KEY_F7, true, u'x'}, {K::KEY_F9, false, 0}}));
}

}  // namespace
}  // namespace lumenfell::platform
