#pragma once

namespace lumenfell::glui {

// A box in whole pixels: its top-left corner and its size.
struct Rectangle {
    Rectangle(int x, int y, int width, int height) : x(x), y(y), width(width), height(height) {}
    bool operator==(const Rectangle&) const = default;

    int x;
    int y;
    int width;
    int height;
};

}  // namespace lumenfell::glui
