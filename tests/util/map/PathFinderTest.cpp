#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "util/map/AStarPathFinder.h"
#include "util/map/DJKPathFinder.h"
#include "util/map/Path.h"
#include "util/map/PathFinderCallback.h"
#include "util/map/TileMap.h"
#include "util/map/TileSet.h"

namespace lumenfell::util {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// A grid drawn as text: '#' is a wall tile, '.' a floor tile; outside the grid
// everything is blocked.
class GridMap : public TileMap, public TileSet {
public:
    explicit GridMap(std::vector<std::string> rows) : rows_(std::move(rows)) {}

    int getTileAt(int x, int y, int) const override {
        if (x < 0 || y < 0 || x >= getMapWidth() || y >= getMapHeight()) {
            return -1;
        }
        return rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#' ? 1 : 0;
    }
    int getMapWidth() const override { return static_cast<int>(rows_[0].size()); }
    int getMapHeight() const override { return static_cast<int>(rows_.size()); }
    bool isBlocked(int x, int y) const override {
        return x < 0 || y < 0 || x >= getMapWidth() || y >= getMapHeight();
    }
    bool blocksMovement(int tile) const override { return tile == 1; }

private:
    std::vector<std::string> rows_;
};

class Recorder : public PathFinderCallback {
public:
    void fireNode(int x, int y) override { fired.emplace_back(x, y); }
    Cells fired;
};

Cells cells(const Path& path) {
    Cells out;
    for (int i = 0; i < path.getSize(); ++i) {
        out.emplace_back(path.getX(i), path.getY(i));
    }
    return out;
}

// Every step of the way is to a neighbour, and no diagonal step cuts a corner.
void expectWalkable(const GridMap& map, const Path& path) {
    for (int i = 1; i < path.getSize(); ++i) {
        const int x = path.getX(i - 1);
        const int y = path.getY(i - 1);
        const int dx = path.getX(i) - x;
        const int dy = path.getY(i) - y;
        ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx != 0 || dy != 0));
        EXPECT_FALSE(map.blocksMovement(map.getTileAt(x + dx, y + dy, 0)));
        if (dx != 0 && dy != 0) {
            EXPECT_FALSE(map.blocksMovement(map.getTileAt(x + dx, y, 0))) << "cut corner";
            EXPECT_FALSE(map.blocksMovement(map.getTileAt(x, y + dy, 0))) << "cut corner";
        }
    }
}

const std::vector<std::string> kOpen{".....", ".....", ".....", ".....", "....."};

TEST(PathTest, HoldsTwoHundredPoints) {
    Path path;
    path.addPoint(1, 2);
    path.addPoint(3, 4);
    path.addPoint(5, 6);
    EXPECT_EQ(path.getSize(), 3);
    EXPECT_EQ(path.getX(2), 5);
    EXPECT_EQ(path.getY(2), 6);
    EXPECT_EQ(path.getX(5), 0);
    EXPECT_EQ(path.getY(199), 0);
    EXPECT_THROW(path.getX(200), std::out_of_range);
    EXPECT_THROW(path.getY(-1), std::out_of_range);
    for (int i = 3; i < Path::MAX_PATH; ++i) {
        path.addPoint(i, i);
    }
    EXPECT_THROW(path.addPoint(0, 0), std::out_of_range);
    EXPECT_EQ(path.getSize(), Path::MAX_PATH);
}

TEST(AStarPathFinderTest, StartOnTheTarget) {
    const GridMap map(kOpen);
    AStarPathFinder finder(map, map);
    for (int maxsearch : {0, 5}) {
        finder.reset();
        const auto path = finder.findPath(2, 3, 2, 3, maxsearch);
        ASSERT_TRUE(path.has_value()) << maxsearch;
        EXPECT_EQ(cells(*path), (Cells{{2, 3}}));
    }
    finder.reset();
    EXPECT_FALSE(finder.findPath(2, 3, 2, 3, -1).has_value());
    EXPECT_FALSE(finder.findPath(0, 0, 4, 4, -1).has_value());
}

TEST(AStarPathFinderTest, WalksFromStartToTarget) {
    const GridMap map(kOpen);
    AStarPathFinder finder(map, map);
    const auto path = finder.findPath(0, 0, 3, 3, 20);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(cells(*path), (Cells{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    const std::vector<int>& data = finder.getSearchData();
    EXPECT_EQ(data[3 + 3 * 5], 2) << "opened";
    EXPECT_EQ(data[4 + 0 * 5], 0) << "never opened";
}

TEST(AStarPathFinderTest, NeverCutsACorner) {
    const GridMap both({".#", "#."});
    AStarPathFinder closed(both, both);
    EXPECT_FALSE(closed.findPath(0, 0, 1, 1, 10).has_value());

    const GridMap one({".#", ".."});
    AStarPathFinder finder(one, one);
    const auto path = finder.findPath(0, 0, 1, 1, 10);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(cells(*path), (Cells{{0, 0}, {0, 1}, {1, 1}}));

    const GridMap maze({".....", "####.", ".....", ".####", "....."});
    AStarPathFinder around(maze, maze);
    const auto long_way = around.findPath(0, 0, 0, 4, 100);
    ASSERT_TRUE(long_way.has_value());
    EXPECT_EQ(long_way->getX(0), 0);
    EXPECT_EQ(long_way->getY(long_way->getSize() - 1), 4);
    expectWalkable(maze, *long_way);
}

// The search runs from the target (2, 0) toward (2, 3) with the cell (2, 2) in
// the way: the step at (2, 1) stays first, is taken up nine times and dropped;
// then the target step, which keeps first place among equals by age (its first
// pick having been the search's start), for its remaining eight; then of the two
// equally near steps (1, 1) and (3, 1), the one made first.
TEST(AStarPathFinderTest, TiesGoByAgeAndStepsAreTakenUpNineTimes) {
    const GridMap map({".....", ".....", "..#..", "....."});
    Recorder recorder;
    AStarPathFinder finder(map, map, &recorder);
    const auto path = finder.findPath(2, 3, 2, 0, 50);
    ASSERT_TRUE(path.has_value());
    Cells expected(9, {2, 1});
    expected.insert(expected.end(), 8, {2, 0});
    expected.emplace_back(1, 1);
    ASSERT_GE(recorder.fired.size(), expected.size());
    EXPECT_EQ(Cells(recorder.fired.begin(), recorder.fired.begin() + 18), expected);
    EXPECT_EQ(cells(*path), (Cells{{2, 3}, {1, 3}, {1, 2}, {1, 1}, {2, 0}}));
    EXPECT_EQ(finder.getSearchData()[1 + 1 * 5], 1) << "taken up with a callback";
}

TEST(AStarPathFinderTest, BlockedTargetIsStillAStart) {
    const GridMap map({"...", "..#"});
    AStarPathFinder finder(map, map);
    const auto path = finder.findPath(0, 0, 2, 1, 10);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(cells(*path).back(), std::make_pair(2, 1));
    finder.reset();
    EXPECT_FALSE(finder.findPath(2, 1, 0, 0, 10).has_value()) << "a blocked start is never reached";
}

TEST(DJKPathFinderTest, StartOnTheTarget) {
    const GridMap map(kOpen);
    DJKPathFinder finder(map, map);
    const auto path = finder.findPath(1, 1, 1, 1, 2);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(cells(*path), (Cells{{1, 1}}));
    finder.reset();
    EXPECT_FALSE(finder.findPath(1, 1, 1, 1, 1).has_value());
}

TEST(DJKPathFinderTest, FindsAShortestWay) {
    const GridMap maze({".....", "####.", ".....", ".####", "....."});
    DJKPathFinder finder(maze, maze);
    const auto path = finder.findPath(0, 0, 0, 4, 100);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->getSize(), 13);
    EXPECT_EQ(cells(*path).front(), std::make_pair(0, 0));
    EXPECT_EQ(cells(*path).back(), std::make_pair(0, 4));
    expectWalkable(maze, *path);
    // Depths run 1 at the target to 13 at the start: a maxsearch of 13 is too few.
    finder.reset();
    EXPECT_FALSE(finder.findPath(0, 0, 0, 4, 13).has_value());
    finder.reset();
    EXPECT_TRUE(finder.findPath(0, 0, 0, 4, 14).has_value());
}

TEST(DJKPathFinderTest, ShorterWaysOverwriteLongerOnes) {
    // The start is walled off, so the flood covers the whole room; depth first,
    // it reaches many cells by long ways first, yet every cell ends with its
    // least depth: one more than its distance in king's moves from the target.
    const GridMap map({".....", ".....", ".....", "....#", "...#."});
    DJKPathFinder finder(map, map);
    EXPECT_FALSE(finder.findPath(4, 4, 0, 0, 100).has_value());
    const std::vector<int>& data = finder.getSearchData();
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            const bool wall = (x == 4 && y == 3) || (x == 3 && y == 4) || (x == 4 && y == 4);
            EXPECT_EQ(data[static_cast<std::size_t>(x + y * 5)], wall ? 0 : std::max(x, y) + 1)
                << x << "," << y;
        }
    }
}

TEST(DJKPathFinderTest, WalkBackPrefersOrthogonalSteps) {
    // From (1, 2) both (1, 1) and (0, 1) lie one step nearer the target (0, 0).
    const GridMap map({"...", "...", "..."});
    DJKPathFinder finder(map, map);
    const auto path = finder.findPath(1, 2, 0, 0, 10);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(cells(*path), (Cells{{1, 2}, {1, 1}, {0, 0}}));
}

TEST(DJKPathFinderTest, CornersBlockedTargetsAndLeftoverMarks) {
    const GridMap one({".#", ".."});
    DJKPathFinder finder(one, one);
    const auto path = finder.findPath(0, 0, 1, 1, 10);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(cells(*path), (Cells{{0, 0}, {0, 1}, {1, 1}}));
    // Without a reset the marks of that search keep the flood out.
    EXPECT_FALSE(finder.findPath(0, 0, 1, 1, 10).has_value());
    finder.reset();
    EXPECT_TRUE(finder.findPath(0, 0, 1, 1, 10).has_value());

    const GridMap both({".#", "#."});
    DJKPathFinder closed(both, both);
    EXPECT_FALSE(closed.findPath(0, 0, 1, 1, 10).has_value());
    closed.reset();
    EXPECT_FALSE(closed.findPath(0, 0, 1, 0, 10).has_value()) << "blocked target";
}

}  // namespace
}  // namespace lumenfell::util
