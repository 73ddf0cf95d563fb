#include "marbolix/level/MapStore.h"

#include <array>
#include <map>
#include <stdexcept>

#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

std::map<std::string, std::unique_ptr<Map>, std::less<>>& templates() {
    static std::map<std::string, std::unique_ptr<Map>, std::less<>> maps;
    return maps;
}

using KeyTable = std::array<std::array<std::string, MapStore::kGridSize>, MapStore::kGridSize>;

KeyTable& keys() {
    static KeyTable table;
    return table;
}

}  // namespace

void MapStore::init() {
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            keys()[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                "maps/level-" + std::to_string(x) + "-" + std::to_string(y) + ".svg";
        }
    }
    util::Log::log("Map Store Initialised");
    // The level files are read here once the level reader exists; none ships yet.
}

const std::string& MapStore::getMapName(int x, int y) {
    if (x < 0 || x >= kGridSize || y < 0 || y >= kGridSize) {
        throw std::out_of_range("No level place " + std::to_string(x) + ", " + std::to_string(y));
    }
    return keys()[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

const Map* MapStore::getMap(std::string_view path) {
    const auto found = templates().find(path);
    return found == templates().end() ? nullptr : found->second.get();
}

void MapStore::putMap(const std::string& path, std::unique_ptr<Map> map) {
    templates().insert_or_assign(path, std::move(map));
}

void MapStore::clear() {
    templates().clear();
}

}  // namespace lumenfell::marbolix
