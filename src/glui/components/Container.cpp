/*
 * Passes mouse, update and render calls on to the children in the order added, converting
 * positions on the way. Layouts are worked out afresh in each mouse and render pass, so a changed
 * size takes effect without a separate layout step. Rendering tracks a child's corner twice: the
 * GL matrix is moved there for drawing, while x and y carry it in window pixels for the scissor
 * box, which the matrix does not affect.
 */
#include "glui/components/Container.h"

#include <GL/gl.h>

#include <algorithm>

#include "glui/components/Screen.h"
#include "util/Numbers.h"

namespace lumenfell::glui {

Container::Container(Screen& screen, int width, int height)
    : Component(width, height), screen(&screen) {}

Screen& Container::getScreen() const {
    return *screen;
}

// Only the layout's address is kept, so it must outlive the entry, as the shared anchors do. The
// child may resize itself in setParent.
void Container::add(Component& component, const RelativeLayout& layout, int x, int y) {
    components.push_back({&component, &layout, x, y, this});
    component.setParent(this);
}

void Container::remove(Component& component) {
    const auto found =
        std::find_if(components.begin(), components.end(),
                     [&](const ComponentRecord& r) { return r.component == &component; });
    if (found != components.end()) {
        components.erase(found);
    }
}

Font& Container::getDefaultFont() const {
    return screen->getDefaultFont();
}

// Children are walked by index, re-reading the count: a hook may add or remove one.
void Container::considerMouseEvents(int x, int y) {
    if (!isVisible()) {
        return;
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        const ComponentRecord record = components[i];
        const Point p =
            record.layout->getRelativeToTopLeft(*this, record.x, record.y, *record.component);
        // Children get the call even when the pointer is outside them, since that is how they
        // notice it leaving.
        record.component->considerMouseEvents(util::clampToInt(static_cast<long long>(x) - p.x),
                                              util::clampToInt(static_cast<long long>(y) - p.y));
    }
    Component::considerMouseEvents(x, y);
}

void Container::renderImpl(int x, int y, int delta) {
    const long long screenHeight = screen->getHeight();
    for (std::size_t i = 0; i < components.size(); ++i) {
        const ComponentRecord record = components[i];
        Component& child = *record.component;
        const Point p = record.layout->getRelativeToTopLeft(*this, record.x, record.y, child);
        glTranslatef(static_cast<float>(p.x), static_cast<float>(p.y), 0.0F);
        const long long childX = static_cast<long long>(x) + p.x;
        const long long childY = static_cast<long long>(y) + p.y;
        const long long px = child.getXPadding();
        const long long py = child.getYPadding();
        const long long cw = child.getWidth();
        const long long ch = child.getHeight();
        const long long left = childX - px - 1;
        // GL counts rows from the bottom, so y is flipped. With a screen 600 high, childY 100, and
        // a child 20 high without padding, bottom is 478 and the uncut box height 23: two spare
        // rows below the child, one above.
        const long long bottom = screenHeight - childY - ch - py - 2;
        // A child past this container's edge gets an empty box rather than a negative
        // size, which GL would refuse and leave the previous box in force.
        const long long boxWidth = std::max(0LL, std::min(cw + 2 * px + 2, getWidth() - p.x * 1LL));
        const long long boxHeight =
            std::max(0LL, std::min(ch + 2 * py + 3, getHeight() - p.y * 1LL));
        glScissor(util::clampToInt(left), util::clampToInt(bottom), util::clampToInt(boxWidth),
                  util::clampToInt(boxHeight));
        child.render(util::clampToInt(childX), util::clampToInt(childY), delta);
        // Undoes the move with the same p, so the next child starts from this container's corner
        // even if this one changed size while drawing.
        glTranslatef(static_cast<float>(-p.x), static_cast<float>(-p.y), 0.0F);
    }
}

void Container::updateImpl(int delta) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        components[i].component->update(delta);
    }
}

}  // namespace lumenfell::glui
