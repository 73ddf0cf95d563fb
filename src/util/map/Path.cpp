/*
 * Bounds-checked access to the fixed array of path cells: appending and reading share one check
 * against the array's capacity, not against the number of points stored.
 */
#include "util/map/Path.h"

#include <stdexcept>
#include <string>

namespace lumenfell::util {

namespace {

void checkIndex(int i) {
    if (i < 0 || i >= Path::MAX_PATH) {
        throw std::out_of_range("Path index " + std::to_string(i) + " out of range 0 to " +
                                std::to_string(Path::MAX_PATH - 1));
    }
}

}  // namespace

void Path::addPoint(int x, int y) {
    // With 200 points stored, size_ is 200 and this throws before anything changes.
    checkIndex(size_);
    path_[static_cast<std::size_t>(size_)] = {x, y};
    ++size_;
}

int Path::getX(int i) const {
    checkIndex(i);
    return path_[static_cast<std::size_t>(i)][0];
}

int Path::getY(int i) const {
    checkIndex(i);
    return path_[static_cast<std::size_t>(i)][1];
}

}  // namespace lumenfell::util
