#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "glui/font/Font.h"

namespace lumenfell::test {

// A font that draws nothing and remembers what it was asked to draw: every character
// 10 pixels wide when measured, a fixed advance of 11, lines 16 high.
class FakeFont : public glui::Font {
public:
    struct Drawn {
        int x;
        int y;
        std::string text;
        render::Color colour;
    };

    int getWidth(std::string_view text) const override {
        return static_cast<int>(text.size()) * 10;
    }
    int getWidth() const override { return 11; }
    int getHeight() const override { return 16; }
    void drawString(int x, int y, std::string_view text) override {
        drawString(x, y, text, render::Color::white);
    }
    void drawString(int x, int y, std::string_view text, const render::Color& colour) override {
        drawn.push_back({x, y, std::string(text), colour});
    }

    std::vector<Drawn> drawn;
};

}  // namespace lumenfell::test
