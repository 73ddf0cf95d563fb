/*
 * Finds a path by flooding outwards from the target, writing into each entered cell the lowest
 * depth found so far, then walking from the start down the falling numbers. flood() goes depth
 * first over an explicit stack, enter() decides whether a cell is worth a visit, and walkBack()
 * reads the marks they leave. Marks last until reset(), and old ones turn away visits of equal or
 * greater depth, so reset() belongs between searches.
 */
#include "util/map/DJKPathFinder.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "util/map/TileMap.h"
#include "util/map/TileSet.h"

namespace lumenfell::util {

namespace {

// The flood's neighbour order: dx from -1 to 1, within it dy from -1 to 1.
constexpr std::array<std::array<int, 2>, 8> kFloodOrder{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
// The walk back prefers orthogonal neighbours.
constexpr std::array<std::array<int, 2>, 8> kWalkOrder{
    {{-1, 0}, {0, -1}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

}  // namespace

DJKPathFinder::DJKPathFinder(const TileMap& map, const TileSet& set)
    : map_(map),
      set_(set),
      distance_(static_cast<std::size_t>(map.getMapWidth()) *
                    static_cast<std::size_t>(map.getMapHeight()),
                0) {}

void DJKPathFinder::reset() {
    std::fill(distance_.begin(), distance_.end(), 0);
}

bool DJKPathFinder::isBlocked(int x, int y) const {
    return map_.isBlocked(x, y) || set_.blocksMovement(map_.getTileAt(x, y, 0));
}

bool DJKPathFinder::inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < map_.getMapWidth() && y < map_.getMapHeight();
}

int& DJKPathFinder::data(int x, int y) {
    if (!inside(x, y)) {
        throw std::out_of_range("Cell " + std::to_string(x) + "," + std::to_string(y) +
                                " lies outside the map");
    }
    return distance_[static_cast<std::size_t>(x) +
                     static_cast<std::size_t>(y) * static_cast<std::size_t>(map_.getMapWidth())];
}

bool DJKPathFinder::enter(int x, int y, int depth, bool& found) {
    found = false;
    // Depth counts cells, the target being 1, and must stay below maxsearch_: a limit of 5 allows
    // at most 4 cells. Once the start has been reached at depth 6, only visits at 5 or less go on.
    if (depth >= maxsearch_ || depth >= bestPath_ || !inside(x, y) || isBlocked(x, y)) {
        return false;
    }
    int& mark = data(x, y);
    // A cell is entered again only by a shorter way: marked 5, it accepts 4 but not 5.
    if (mark != 0 && depth >= mark) {
        return false;
    }
    mark = depth;
    if (x == sx_ && y == sy_) {
        bestPath_ = depth;
        found = true;
        return true;
    }
    stack_.push_back(Visit{x, y, depth});
    return true;
}

bool DJKPathFinder::flood(int tx, int ty) {
    stack_.clear();
    bool found = false;
    // Depth starts at 1 because 0 means unvisited. Returning found covers both a refused target
    // and a target that is also the start.
    if (!enter(tx, ty, 1, found) || found) {
        return found;
    }
    // Every neighbour is visited, also after one has reached the start; a visit
    // answers whether any of its neighbours did.
    bool answer = false;
    while (!stack_.empty()) {
        Visit& visit = stack_.back();
        if (visit.next == static_cast<int>(kFloodOrder.size())) {
            answer = visit.found;
            stack_.pop_back();
            if (!stack_.empty() && answer) {
                stack_.back().found = true;
            }
            continue;
        }
        const auto [dx, dy] = kFloodOrder[static_cast<std::size_t>(visit.next)];
        ++visit.next;
        const int x = visit.x;
        const int y = visit.y;
        const int depth = visit.depth;
        if (dx != 0 && dy != 0 && (isBlocked(x + dx, y) || isBlocked(x, y + dy))) {
            continue;
        }
        bool reached = false;
        // May grow the stack, after which `visit` is no longer to be used.
        enter(x + dx, y + dy, depth + 1, reached);
        if (reached) {
            // enter() pushes nothing when it reaches the start, so the top is still the visit
            // whose neighbour was tried.
            stack_[stack_.size() - 1].found = true;
        }
    }
    return answer;
}

void DJKPathFinder::walkBack(Path& path, int x, int y, int d) {
    // With the start marked 4, d begins at 3 and the points are the start, then cells marked 3, 2
    // and 1. The target, marked 1, is added while d is 0; a neighbour marked 0 then only ends the
    // loop, since d becomes -1.
    while (d >= 0) {
        path.addPoint(x, y);
        bool stepped = false;
        for (const auto& [ox, oy] : kWalkOrder) {
            const int nx = x + ox;
            const int ny = y + oy;
            if (inside(nx, ny) && data(nx, ny) == d) {
                x = nx;
                y = ny;
                d = data(nx, ny) - 1;
                stepped = true;
                break;
            }
        }
        if (!stepped) {
            return;
        }
    }
}

std::optional<Path> DJKPathFinder::findPath(int sx, int sy, int tx, int ty, int maxsearch) {
    const std::lock_guard<std::mutex> hold(lock_);
    sx_ = sx;
    sy_ = sy;
    maxsearch_ = maxsearch;
    bestPath_ = kNoPath;
    if (!flood(tx, ty)) {
        return std::nullopt;
    }
    Path path;
    walkBack(path, sx, sy, data(sx, sy) - 1);
    return path;
}

}  // namespace lumenfell::util
