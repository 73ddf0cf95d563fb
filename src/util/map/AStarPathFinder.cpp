/*
 * Finds a path on a tile map by growing a tree of steps from the target until one lands on the
 * start. findPath() repeatedly takes the best step from open_, adds its free, unmarked neighbours
 * through addStep(), and follows the parent links once it arrives. The open steps and marks
 * outlive the call, so reset() has to run before a new search on the same finder.
 */
#include "util/map/AStarPathFinder.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "util/map/PathFinderCallback.h"
#include "util/map/TileMap.h"
#include "util/map/TileSet.h"

namespace lumenfell::util {

namespace {

// A step is taken up at most this many times before it is dropped.
constexpr int kMaxPicks = 9;

}  // namespace

AStarPathFinder::AStarPathFinder(const TileMap& map, const TileSet& set,
                                 PathFinderCallback* callback)
    : map_(map),
      set_(set),
      distance_(static_cast<std::size_t>(map.getMapWidth()) *
                    static_cast<std::size_t>(map.getMapHeight()),
                0),
      callback_(callback) {}

void AStarPathFinder::reset() {
    open_.clear();
    steps_.clear();
    std::fill(distance_.begin(), distance_.end(), 0);
}

bool AStarPathFinder::isBlocked(int x, int y) const {
    return map_.isBlocked(x, y) || set_.blocksMovement(map_.getTileAt(x, y, 0));
}

int& AStarPathFinder::data(int x, int y) {
    const int width = map_.getMapWidth();
    const int height = map_.getMapHeight();
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range("Cell " + std::to_string(x) + "," + std::to_string(y) +
                                " lies outside the map");
    }
    // Cells are stored row by row: on a map 10 wide, cell 3,2 is entry 23.
    return distance_[static_cast<std::size_t>(x) +
                     static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
}

// h uses sx_ and sy_, so findPath() sets them first: with the start at 5,5, a step at 2,1 gets 3 +
// 4 = 7. A step deeper than maxsearch_ leaves its cell unmarked and so open to a shorter route,
// and bestStep() drops it later.
void AStarPathFinder::addStep(int x, int y, const Step* parent) {
    Step& step = steps_.emplace_back(Step{x, y, std::abs(sx_ - x) + std::abs(sy_ - y), 0,
                                          parent != nullptr ? parent->depth + 1 : 0, parent});
    if (step.depth <= maxsearch_) {
        data(x, y) = 2;
    }
    // Inserting after every step of equal h keeps the list as a stable sort of
    // the steps in the order they were made.
    const auto at = std::upper_bound(open_.begin(), open_.end(), &step,
                                     [](const Step* a, const Step* b) { return a->h < b->h; });
    open_.insert(at, &step);
}

// The chosen step stays in open_ and can come first again until a closer one is inserted before
// it. Its ninth pick is still accepted; the tenth drops it.
AStarPathFinder::Step* AStarPathFinder::bestStep() {
    std::size_t dropped = 0;
    Step* best = nullptr;
    for (; dropped < open_.size(); ++dropped) {
        Step* const first = open_[dropped];
        ++first->count;
        if (first->count <= kMaxPicks && first->depth <= maxsearch_) {
            best = first;
            break;
        }
    }
    open_.erase(open_.begin(), open_.begin() + static_cast<std::ptrdiff_t>(dropped));
    return best;
}

std::optional<Path> AStarPathFinder::findPath(int sx, int sy, int tx, int ty, int maxsearch) {
    const std::lock_guard<std::mutex> hold(lock_);
    sx_ = sx;
    sy_ = sy;
    maxsearch_ = maxsearch;
    addStep(tx, ty, nullptr);

    const Step* current = bestStep();
    while (current != nullptr) {
        if (current->is(sx, sy)) {
            Path path;
            for (const Step* s = current; s != nullptr; s = s->parent) {
                path.addPoint(s->x, s->y);
            }
            return path;
        }
        const int x = current->x;
        const int y = current->y;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) {
                    continue;
                }
                // A diagonal move needs both cells beside it free, so paths do not cut corners:
                // 4,4 to 5,5 needs 5,4 and 4,5.
                if (dx != 0 && dy != 0 && (isBlocked(x + dx, y) || isBlocked(x, y + dy))) {
                    continue;
                }
                if (isBlocked(x + dx, y + dy) || data(x + dx, y + dy) != 0) {
                    continue;
                }
                addStep(x + dx, y + dy, current);
            }
        }
        current = bestStep();
        if (current == nullptr) {
            return std::nullopt;
        }
        // A mark of 1 is nonzero like 2, so the cell stays closed. A step picked again is reported
        // again.
        if (callback_ != nullptr) {
            data(current->x, current->y) = 1;
            callback_->fireNode(current->x, current->y);
        }
    }
    return std::nullopt;
}

}  // namespace lumenfell::util
