#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "marbolix/level/Map.h"

namespace lumenfell::marbolix {

// The level templates, kept under their resource paths ("maps/level-2-3.svg").
class MapStore {
public:
    MapStore() = delete;

    // The grid's places run from 0 to 19 each way.
    static constexpr int kGridSize = 20;

    // Builds the table of level names and sets the store up. Once, at start-up, after
    // the ball's set-up and before the board elements load their shared resources.
    static void init();
    // "maps/level-<x>-<y>.svg"; x and y from 0 to 19 (std::out_of_range otherwise).
    static const std::string& getMapName(int x, int y);
    // The template read from that path, or nullptr when there is none.
    static const Map* getMap(std::string_view path);
    // Keeps a template under its path, replacing any earlier one.
    static void putMap(const std::string& path, std::unique_ptr<Map> map);
    static void clear();
};

}  // namespace lumenfell::marbolix
