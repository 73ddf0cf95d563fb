#pragma once

#include <string>
#include <vector>

#include "marbolix/MouseOverArea.h"

namespace lumenfell::marbolix {

// The areas of one menu in keyboard and pad order. The mouse selects by hovering; an
// up or down press (cursor key or pad) moves the selection one area back or on,
// wrapping at both ends, moves the pointer out of the way and marks the selected area
// so that its next considerMouse answers true.
class MouseOverGroup {
public:
    explicit MouseOverGroup(std::string name);
    virtual ~MouseOverGroup() = default;

    // The group refers to the area; the screen owns it and keeps it alive and in place.
    virtual void addArea(MouseOverArea& area);
    // No area selected: the next down press selects the first.
    virtual void reset();
    virtual void render();
    // Once a frame, after or before the screen has tested its areas. A press that would
    // select an area of an empty group throws std::out_of_range naming the index.
    virtual void update();

private:
    std::vector<MouseOverArea*> areas;
    std::string name;
    int selected = 0;
    bool mouseMode = true;
};

}  // namespace lumenfell::marbolix
