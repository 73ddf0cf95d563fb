/*
 * Turns an anchor and offsets into a child's top-left corner, measured from its container's own.
 * Sums are done in long long and clamped, so extreme offsets cannot overflow an int.
 */
#include "glui/components/RelativeLayout.h"

#include <stdexcept>

#include "glui/components/Container.h"
#include "util/Numbers.h"

namespace lumenfell::glui {

const RelativeLayout RelativeLayout::TOP_LEFT{TOP_LEFT_TYPE};
const RelativeLayout RelativeLayout::BOTTOM_LEFT{BOTTOM_LEFT_TYPE};
const RelativeLayout RelativeLayout::TOP_RIGHT{TOP_RIGHT_TYPE};
const RelativeLayout RelativeLayout::BOTTOM_RIGHT{BOTTOM_RIGHT_TYPE};
const RelativeLayout RelativeLayout::CENTER{CENTER_TYPE};

Point RelativeLayout::getRelativeToTopLeft(const Container& container, int x, int y,
                                           const Component& component) const {
    const long long outerWidth = container.getWidth();
    const long long outerHeight = container.getHeight();
    const long long w = component.getWidth();
    const long long h = component.getHeight();
    switch (type) {
        case TOP_LEFT_TYPE:
            return {x, y};
        case BOTTOM_LEFT_TYPE:
            return {x, util::clampToInt(outerHeight - y - h)};
        case TOP_RIGHT_TYPE:
            return {util::clampToInt(outerWidth - x - w), y};
        case BOTTOM_RIGHT_TYPE:
            // A child 50 wide with x = 10 in a container 200 wide lands at 200 - 10 - 50 = 140.
            return {util::clampToInt(outerWidth - x - w), util::clampToInt(outerHeight - y - h)};
        case CENTER_TYPE:
            // Positive offsets move the child right and down from the centre. Each half is cut to
            // whole pixels by itself: widths 200 and 51 with x = 0 give 100 - 25 = 75.
            return {util::clampToInt(x + outerWidth / 2 - w / 2),
                    util::clampToInt(y + outerHeight / 2 - h / 2)};
        default:
            throw std::invalid_argument("Undefined layout type");
    }
}

}  // namespace lumenfell::glui
