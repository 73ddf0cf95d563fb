#pragma once

#include "render/pick/Ray.h"

namespace lumenfell::render {

// Turns a mouse position into a pick ray for a fixed isometric view.
class IsoPick {
public:
    IsoPick() = delete;

    // `width` and `height` are the window's in pixels, the mouse position in window
    // pixels. A zero zoom or an empty window has no ray: std::invalid_argument.
    static Ray getPickRay(int width, int height, float zoom, int mouseX, int mouseY);
};

}  // namespace lumenfell::render
