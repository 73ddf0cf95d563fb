/*
 * Edits one line of text through key events and draws it scrolled so that the cursor stays in
 * view. A click asks the screen for key focus; the screen then delivers keys to keyPressed, which
 * edits the text or passes the focus on. It also records the key, and updateImpl replays that
 * record while the key is held. The cursor is a byte offset into the text, kept from 0 to the
 * text's size.
 */
#include "glui/components/TextField.h"

#include <GL/gl.h>

#include <algorithm>

#include "glui/components/Container.h"
#include "glui/components/Screen.h"
#include "glui/font/Font.h"
#include "platform/Keyboard.h"
#include "util/Numbers.h"

namespace lumenfell::glui {

namespace {

// The wait before a held key first repeats.
constexpr int kFirstRepeat = 575;
constexpr char16_t kFirstValid = 32;
constexpr char16_t kLastValid = 125;

}  // namespace

TextField::TextField(int visibleLength, int totalLength)
    : TextField(visibleLength, totalLength, render::Color::white) {}

TextField::TextField(int visibleLength, int totalLength, const render::Color& colour)
    : visibleLength(visibleLength), totalLength(totalLength), color(colour) {
    holdsFocus = true;
}

// With totalLength 5, a text of 8 characters is stored whole and the cursor lands on min(8, 4) =
// 4. Typing is then refused until deletions bring the text below 5.
void TextField::setText(const std::string& text) {
    this->text = text;
    // Never before the start, even for a field that can hold nothing.
    cursor =
        std::max(0, util::clampToInt(std::min<long long>(static_cast<long long>(this->text.size()),
                                                         static_cast<long long>(totalLength) - 1)));
}

const std::string& TextField::getText() const {
    return text;
}

bool TextField::validateCharacter(char16_t character) const {
    return character >= kFirstValid && character <= kLastValid;
}

void TextField::insertChar(char16_t character) {
    if (static_cast<long long>(text.size()) >= totalLength) {
        return;
    }
    // Only codes 32 to 125 are typed, one byte each.
    text.insert(static_cast<std::size_t>(cursor), 1, static_cast<char>(character));
    // The character that fills the field leaves the cursor where it is, so typing never moves it
    // past totalLength - 1. With totalLength 3 and "ab", the cursor is at 2; typing "c" gives
    // "abc" and it stays at 2.
    if (static_cast<long long>(text.size()) != totalLength) {
        ++cursor;
    }
}

void TextField::deleteChar() {
    if (cursor == 0) {
        return;
    }
    text.erase(static_cast<std::size_t>(cursor - 1), 1);
    --cursor;
}

void TextField::setParent(Container* container) {
    Component::setParent(container);
    if (font == nullptr && container != nullptr) {
        font = &container->getDefaultFont();
    }
    if (font != nullptr) {
        setDimensions(util::clampToInt(static_cast<long long>(font->getWidth()) * visibleLength),
                      font->getHeight());
    }
}

// Does nothing before the field has a parent, since the screen is reached through it. A null
// component leaves no one focused.
void TextField::focus(Component* component) {
    if (parent != nullptr) {
        parent->getScreen().setKeyFocus(component);
    }
}

void TextField::mousePressed(int) {
    focus(this);
}

void TextField::keyPressed(char16_t character, int key) {
    // A replay from updateImpl passes the stored pair again, so it does not bring back the long
    // first wait.
    if (key != lastKey && character != lastChar) {
        lastRepeat = kFirstRepeat;
    }
    // Stored before the switch, because several cases return early and their keys must repeat too.
    lastKey = key;
    lastChar = character;
    switch (key) {
        case platform::Keyboard::KEY_BACK:
        case platform::Keyboard::KEY_DELETE:
            deleteChar();
            return;
        case platform::Keyboard::KEY_TAB:
            focus(nextFocus);
            return;
        case platform::Keyboard::KEY_ESCAPE:
            focus(nullptr);
            return;
        case platform::Keyboard::KEY_RETURN:
            // The focus moves before the notification, so code that reacts to it can still set the
            // focus elsewhere.
            focus(nextFocus);
            notifyComponentActivated();
            return;
        case platform::Keyboard::KEY_LEFT:
            if (cursor > 0) {
                --cursor;
            }
            // The arrows go on to the character check below, which inserts nothing unless the
            // event carries a valid character.
            break;
        case platform::Keyboard::KEY_RIGHT:
            if (cursor < static_cast<long long>(text.size()) &&
                cursor < static_cast<long long>(totalLength) - 1) {
                ++cursor;
            }
            break;
        default:
            break;
    }
    if (validateCharacter(character)) {
        insertChar(character);
    }
}

void TextField::updateImpl(int delta) {
    if (!hasKeyFocus() || !platform::Keyboard::isKeyDown(lastKey)) {
        return;
    }
    lastRepeat = util::clampToInt(static_cast<long long>(lastRepeat) - delta);
    // One update gives at most one repeat: with 10 ms left and a delta of 200, the key acts once
    // and the wait is 75 again.
    if (lastRepeat <= 0) {
        lastRepeat = KEY_REPEAT;
        keyPressed(lastChar, lastKey);
    }
}

void TextField::renderImpl(int, int, int) {
    if (font == nullptr) {
        return;
    }
    const long long advance = font->getWidth();
    // How far the right edge of the cursor's cell passes the field. With advance 10, width 100 and
    // cursor 12 it is 120 + 10 - 100 = 30, so the text shifts by -30.
    const long long end = cursor * advance + advance - width;
    offset = end <= 0 ? 0 : util::clampToInt(-end);
    glTranslatef(static_cast<float>(offset), 0.0F, 0.0F);
    font->drawString(0, height, text, color);
    if (hasKeyFocus()) {
        font->drawString(util::clampToInt(cursor * advance), height, "_", color);
    }
    // Undoes the shift, so later drawing is not moved by it.
    glTranslatef(static_cast<float>(-offset), 0.0F, 0.0F);
}

}  // namespace lumenfell::glui
