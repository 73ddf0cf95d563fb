#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "util/map/Path.h"
#include "util/map/PathFinder.h"

namespace lumenfell::util {

class TileMap;
class TileSet;

// A depth-first flood by step count from the target, which revisits a cell
// whenever it reaches it by a shorter way and stops growing ways no shorter
// than the best way found to the start; the way is then walked back down the
// step counts from the start.
//
// Search data: 0 for a cell the flood has not reached, else the smallest depth
// at which it reached it (the target has depth 1).
class DJKPathFinder : public PathFinder {
public:
    DJKPathFinder(const TileMap& map, const TileSet& set);

    void reset() override;
    std::vector<int>& getSearchData() override { return distance_; }
    // Serialised per finder: two threads sharing a finder search in turn.
    std::optional<Path> findPath(int sx, int sy, int tx, int ty, int maxsearch) override;
    bool isBlocked(int x, int y) const;

private:
    // One cell of the flood in progress.
    struct Visit {
        int x;
        int y;
        int depth;
        int next = 0;  // the next of the eight neighbours to look at
        bool found = false;
    };

    bool inside(int x, int y) const;
    int& data(int x, int y);
    // Enters (x, y) at `depth`: false when refused, else marks it and either
    // reaches the start (found) or leaves a visit to flood on.
    bool enter(int x, int y, int depth, bool& found);
    bool flood(int tx, int ty);
    void walkBack(Path& path, int x, int y, int d);

    const TileMap& map_;
    const TileSet& set_;
    std::vector<int> distance_;
    int maxsearch_ = 0;
    int sx_ = 0;
    int sy_ = 0;
    int bestPath_ = kNoPath;
    // The flood's own stack, so a long search cannot run the thread out of stack.
    std::vector<Visit> stack_;
    std::mutex lock_;

    static constexpr int kNoPath = 10000;
};

}  // namespace lumenfell::util
