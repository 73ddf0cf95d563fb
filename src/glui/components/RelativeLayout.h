#pragma once

#include "glui/util/Point.h"

namespace lumenfell::glui {

class Component;
class Container;

// Where a child sits in its container: an anchor corner (or the centre) and offsets
// that count inward from the anchored edges. Only the five shared anchors exist.
class RelativeLayout {
public:
    static constexpr int TOP_LEFT_TYPE = 1;
    static constexpr int BOTTOM_LEFT_TYPE = 2;
    static constexpr int TOP_RIGHT_TYPE = 3;
    static constexpr int BOTTOM_RIGHT_TYPE = 4;
    static constexpr int CENTER_TYPE = 5;

    static const RelativeLayout TOP_LEFT;
    static const RelativeLayout BOTTOM_LEFT;
    static const RelativeLayout TOP_RIGHT;
    static const RelativeLayout BOTTOM_RIGHT;
    static const RelativeLayout CENTER;

    RelativeLayout(const RelativeLayout&) = delete;
    RelativeLayout& operator=(const RelativeLayout&) = delete;

    // The component's top-left corner inside the container, from both sizes as they
    // are now. Throws std::invalid_argument "Undefined layout type" for an unknown type.
    Point getRelativeToTopLeft(const Container& container, int x, int y,
                               const Component& component) const;

    int getType() const { return type; }

private:
    explicit constexpr RelativeLayout(int type) : type(type) {}

    int type;
};

}  // namespace lumenfell::glui
