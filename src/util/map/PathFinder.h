#pragma once

#include <optional>
#include <vector>

#include "util/map/Path.h"

namespace lumenfell::util {

// A search for a way between two cells of a tile map, in eight directions at a
// cost of 1 a step, never cutting a corner.
class PathFinder {
public:
    virtual ~PathFinder() = default;

    // Clears the marks of earlier searches; call it before each search, since
    // marked cells are not entered again.
    virtual void reset() = 0;
    // The search data, cell (x, y) at index x + y * width.
    virtual std::vector<int>& getSearchData() = 0;
    // A way from (sx, sy) to (tx, ty) of at most about `maxsearch` steps, or
    // nothing.
    virtual std::optional<Path> findPath(int sx, int sy, int tx, int ty, int maxsearch) = 0;
};

}  // namespace lumenfell::util
