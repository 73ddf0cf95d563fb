/*
 * Keeps the loaded levels in one table, keyed by the path of their drawing, and answers what may
 * be shown and played at each place. init fills the table through MapLoader, and the questions
 * combine it with the best times and settings held by Configuration. The table, the path names and
 * the switch for the hidden places are function statics shared by the whole program. Until init
 * has run, the ordinary places count as missing.
 */
#include "marbolix/level/MapStore.h"

#include <array>
#include <map>
#include <stdexcept>

#include "marbolix/Configuration.h"
#include "marbolix/level/MapLoader.h"
#include "util/Log.h"
#include "util/ResourceLoader.h"

namespace lumenfell::marbolix {

namespace {

// The transparent std::less<> lets getMap look up a string_view without building a string.
std::map<std::string, std::unique_ptr<Map>, std::less<>>& templates() {
    static std::map<std::string, std::unique_ptr<Map>, std::less<>> maps;
    return maps;
}

using KeyTable = std::array<std::array<std::string, MapStore::kGridSize>, MapStore::kGridSize>;

// Built once, on first use, and not changed here afterwards, so getMapName can return references
// into it.
KeyTable& keys() {
    static KeyTable table = [] {
        KeyTable names;
        for (int x = 0; x < MapStore::kGridSize; ++x) {
            for (int y = 0; y < MapStore::kGridSize; ++y) {
                names[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                    "maps/level-" + std::to_string(x) + "-" + std::to_string(y) + ".svg";
            }
        }
        return names;
    }();
    return table;
}

// True keeps the hidden places hidden; it is override() that sets it to false.
bool& overrideSet() {
    static bool set = true;
    return set;
}

// The bonus levels: their place, the stars they need to appear and the setting that
// their secret exit sets.
struct HiddenCell {
    int x;
    int y;
    int stars;
    const char* setting;
};

constexpr std::array<HiddenCell, 4> kHiddenCells = {{
    {3, 0, 20, "hidden1"},
    {3, 1, 30, "hidden2"},
    {4, 1, 40, "hidden3"},
    {4, 2, 50, "hidden4"},
}};

// Returns null for an ordinary place, which the callers use as the test for a hidden one.
const HiddenCell* hiddenCell(int x, int y) {
    for (const HiddenCell& cell : kHiddenCells) {
        if (cell.x == x && cell.y == y) {
            return &cell;
        }
    }
    return nullptr;
}

}  // namespace

void MapStore::init() {
    keys();
    util::Log::log("Map Store Initialised");
    for (int x = 0; x < kLevelColumns; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            const std::string& name = getMapName(x, y);
            // Places without a drawing are skipped, but a drawing that fails to load throws out of
            // init and leaves the rest unloaded.
            if (util::ResourceLoader::exists(name)) {
                putMap(name, MapLoader::loadMap(name, x, y));
            }
        }
    }
}

const std::string& MapStore::getMapName(int x, int y) {
    if (x < 0 || x >= kGridSize || y < 0 || y >= kGridSize) {
        throw std::out_of_range("No level place " + std::to_string(x) + ", " + std::to_string(y));
    }
    return keys()[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// The store keeps ownership: the pointer dangles once this path is put or reloaded again, or the
// store is cleared.
const Map* MapStore::getMap(std::string_view path) {
    const auto found = templates().find(path);
    return found == templates().end() ? nullptr : found->second.get();
}

const Map* MapStore::getMap(int x, int y) {
    if (x < 0) {
        return nullptr;
    }
    return getMap(getMapName(x, y));
}

void MapStore::putMap(const std::string& path, std::unique_ptr<Map> map) {
    templates().insert_or_assign(path, std::move(map));
}

void MapStore::reloadMap(int x, int y) {
    const std::string& name = getMapName(x, y);
    // The new level is loaded before the old one is replaced, so a failed load leaves the old one
    // in place.
    putMap(name, MapLoader::loadMap(name, x, y));
}

void MapStore::clear() {
    templates().clear();
    overrideSet() = true;
}

bool MapStore::exists(int x, int y) {
    // A hidden place is judged by the star count alone; the table is not asked.
    if (isHidden(x, y)) {
        return hasEnoughStars(x, y);
    }
    return getMap(getMapName(x, y)) != nullptr;
}

bool MapStore::isAccessible(int x, int y) {
    if (x == 0 && y == 0) {
        return true;
    }
    if (isHidden(x, y)) {
        return isDiscovered(x, y);
    }
    // Up to row 8 a place opens from above or above left: 3, 5 from 2, 4 or 3, 4. From row 9 on it
    // is above or above right: 3, 10 from 3, 9 or 4, 9.
    if (y < 9) {
        return isComplete(x - 1, y - 1) || isComplete(x, y - 1);
    }
    return isComplete(x, y - 1) || isComplete(x + 1, y - 1);
}

bool MapStore::isComplete(int x, int y) {
    // Builds the name itself because isAccessible asks about places off the grid, such as column
    // -1, where getMapName would throw.
    const std::string name = "maps/level-" + std::to_string(x) + "-" + std::to_string(y) + ".svg";
    return getMap(name) != nullptr && Configuration::getBestTime(name) != 0;
}

bool MapStore::isOnTarget(int x, int y) {
    const std::string& name = getMapName(x, y);
    const Map* level = getMap(name);
    if (level == nullptr) {
        return false;
    }
    const std::int64_t best = Configuration::getBestTime(name);
    // Best times are in milliseconds and 0 means none: a target of 45 allows up to 45000
    // inclusive.
    return best != 0 && static_cast<float>(best) <= level->getTargetTime() * 1000.0F;
}

int MapStore::getStarCount() {
    int stars = 0;
    for (int x = 0; x < kLevelColumns; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            stars += isOnTarget(x, y) ? 1 : 0;
        }
    }
    return stars;
}

bool MapStore::hasEnoughStars(int x, int y) {
    const HiddenCell* cell = hiddenCell(x, y);
    return cell != nullptr && getStarCount() >= cell->stars;
}

bool MapStore::isDiscovered(int x, int y) {
    const HiddenCell* cell = hiddenCell(x, y);
    return cell != nullptr && Configuration::getGlobalValue(cell->setting, 0.0F) != 0.0F;
}

bool MapStore::isHidden(int x, int y) {
    return hiddenCell(x, y) != nullptr && overrideSet();
}

void MapStore::override() {
    overrideSet() = false;
}

}  // namespace lumenfell::marbolix
