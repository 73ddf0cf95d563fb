#pragma once

namespace lumenfell::glui {

// A position in whole pixels.
struct Point {
    Point(int x, int y) : x(x), y(y) {}
    bool operator==(const Point&) const = default;

    int x;
    int y;
};

}  // namespace lumenfell::glui
