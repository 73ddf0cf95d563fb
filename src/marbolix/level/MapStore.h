#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "marbolix/level/Map.h"

namespace lumenfell::marbolix {

// The level templates, kept under their resource paths ("maps/level-2-3.svg"), and the
// rules of the level grid: which levels exist, which the player may open, which are
// complete, which carry a star, and when the four bonus levels beside the first rows
// appear and open. Progress is read from the settings at every call, so answers are
// always current. x is the place in a row, y the row.
class MapStore {
public:
    MapStore() = delete;

    // The grid's places run from 0 to 19 each way.
    static constexpr int kGridSize = 20;
    // Levels are read, and stars counted, in the places 0 to 9 of each row.
    static constexpr int kLevelColumns = 10;

    // Builds the table of level names, then reads every level drawing of the grid that
    // is embedded. Once, at start-up, after the ball's set-up and before the board
    // elements load their shared resources. A level that cannot be read ends it with
    // the reader's error.
    static void init();
    // "maps/level-<x>-<y>.svg"; x and y from 0 to 19 (std::out_of_range otherwise).
    static const std::string& getMapName(int x, int y);
    // The template read from that path, or nullptr when there is none.
    static const Map* getMap(std::string_view path);
    // The template of a place; nullptr for a negative x or an empty place.
    static const Map* getMap(int x, int y);
    // Keeps a template under its path, replacing any earlier one.
    static void putMap(const std::string& path, std::unique_ptr<Map> map);
    // Reads a place's drawing again in place of its template.
    static void reloadMap(int x, int y);
    // Forgets every template; the hidden cells are hidden again.
    static void clear();

    static bool exists(int x, int y);
    static bool isAccessible(int x, int y);
    // Any place is accepted; one outside the grid is never complete.
    static bool isComplete(int x, int y);
    static bool isOnTarget(int x, int y);
    static int getStarCount();
    static bool hasEnoughStars(int x, int y);
    static bool isDiscovered(int x, int y);
    static bool isHidden(int x, int y);
    // From now on the bonus cells are ordinary cells.
    static void override();
};

}  // namespace lumenfell::marbolix
