#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "util/map/Path.h"
#include "util/map/PathFinder.h"

namespace lumenfell::util {

class PathFinderCallback;
class TileMap;
class TileSet;

// A greedy best-first search, ordered only by the distance still to go
// (|dx| + |dy|, ties by age). It runs from the target back to the start so that
// the links from the start give the way in walking order.
//
// Search data: 0 for a cell never opened, 2 for one opened within `maxsearch`
// steps, 1 for one taken up while a callback is set.
class AStarPathFinder : public PathFinder {
public:
    // A search node.
    struct Step {
        int x;
        int y;
        int h;          // |sx - x| + |sy - y| for the search that made it
        int count = 0;  // times picked as the best step
        int depth;      // steps from the search's first step
        const Step* parent;

        bool is(int cx, int cy) const { return x == cx && y == cy; }
        int compareTo(const Step& other) const { return h - other.h; }
    };

    AStarPathFinder(const TileMap& map, const TileSet& set, PathFinderCallback* callback = nullptr);

    void reset() override;
    std::vector<int>& getSearchData() override { return distance_; }
    // Serialised per finder: two threads sharing a finder search in turn.
    std::optional<Path> findPath(int sx, int sy, int tx, int ty, int maxsearch) override;
    bool isBlocked(int x, int y) const;

private:
    int& data(int x, int y);
    void addStep(int x, int y, const Step* parent);
    // The first open step by h that may still be taken up, or null; steps that
    // came first too often, or lie deeper than `maxsearch`, are dropped.
    Step* bestStep();

    const TileMap& map_;
    const TileSet& set_;
    std::vector<int> distance_;
    int maxsearch_ = 0;
    int sx_ = 0;
    int sy_ = 0;
    PathFinderCallback* callback_;
    // Sorted by h; equal h in the order the steps were made.
    std::vector<Step*> open_;
    // Every step made since the last reset; a deque keeps the parent links valid.
    std::deque<Step> steps_;
    std::mutex lock_;
};

}  // namespace lumenfell::util
