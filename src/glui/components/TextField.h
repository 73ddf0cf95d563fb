#pragma once

#include <string>

#include "glui/components/Component.h"

namespace lumenfell::glui {

class Font;

// A one-line text entry with a cursor. It takes key focus when clicked and keeps it
// until Tab or Enter passes it on or Escape drops it; while focused it shows its cursor
// and repeats the held key (first after 575 ms, then every 75 ms). The text scrolls
// left to keep the cursor in view; it is measured with the font's fixed advance, so it
// lines up only with fixed-advance fonts.
class TextField : public Component {
public:
    static constexpr int KEY_REPEAT = 75;

    // `visibleLength` character cells wide, at most `totalLength` characters typed; white.
    TextField(int visibleLength, int totalLength);
    TextField(int visibleLength, int totalLength, const render::Color& colour);

    // Keeps the whole text, even beyond totalLength, and puts the cursor at its end, or
    // on the last place typing can reach.
    virtual void setText(const std::string& text);
    virtual const std::string& getText() const;
    // The characters typing may insert: codes 32 to 125.
    virtual bool validateCharacter(char16_t character) const;
    // At the cursor, unless the text is full.
    virtual void insertChar(char16_t character);

    void setParent(Container* container) override;
    void renderImpl(int x, int y, int delta) override;
    void updateImpl(int delta) override;
    void mousePressed(int button) override;
    void keyPressed(char16_t character, int key) override;

    int getCursor() const { return cursor; }

private:
    // Removes the character before the cursor.
    void deleteChar();
    void focus(Component* component);

    int visibleLength;
    int totalLength;
    Font* font = nullptr;
    std::string text;
    render::Color color;
    int cursor = 0;
    int offset = 0;  // horizontal scroll in pixels, 0 or negative
    int lastRepeat = KEY_REPEAT;
    int lastKey = 0;
    char16_t lastChar = 0;
};

}  // namespace lumenfell::glui
