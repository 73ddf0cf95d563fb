/*
 * Finds which grid cells have a map resource, builds the paths of their route and drawing files,
 * and prepares the game's shared state for tests on them. The file paths hang off one source root,
 * while the levels themselves are looked up through the resource loader. The fixture sets global
 * state that its destructor partly undoes.
 */
#include "levels/proof/ShippedLevels.h"

#include <cstdlib>
#include <filesystem>

#include "marbolix/Configuration.h"
#include "marbolix/MarbolixController.h"
#include "marbolix/SharedUI.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/PlayDriver.h"
#include "platform/Input.h"
#include "util/ResourceLoader.h"

namespace lumenfell::test::levels {

using marbolix::MapStore;

namespace {

std::string cellFile(const Cell& cell, const char* ending) {
    return "level-" + std::to_string(cell.x) + "-" + std::to_string(cell.y) + ending;
}

}  // namespace

// Column by column: (0, 1) comes before (1, 0).
std::vector<Cell> shippedLevels() {
    std::vector<Cell> cells;
    for (int x = 0; x < MapStore::kLevelColumns; ++x) {
        for (int y = 0; y < MapStore::kGridSize; ++y) {
            if (util::ResourceLoader::exists(MapStore::getMapName(x, y))) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

std::vector<Cell> secretRoutes() {
    std::vector<Cell> cells;
    for (const Cell& cell : shippedLevels()) {
        if (std::filesystem::is_regular_file(routePath(cell, true))) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Underscores, not the hyphens of the file names, because GoogleTest allows only letters, digits
// and underscores here.
std::string cellName(const testing::TestParamInfo<Cell>& info) {
    return "level_" + std::to_string(info.param.x) + "_" + std::to_string(info.param.y);
}

// The fallback climbs from tests/levels/proof/ShippedLevels.cpp through proof, levels and tests to
// the root, so its four steps depend on this file's depth.
std::string sourceDir() {
    if (const char* env = std::getenv("MARBOLIX_SOURCE_DIR")) {
        return env;
    }
    // Listing the tests runs without the test environment: the sources this file was
    // built from.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

std::string routePath(const Cell& cell, bool secret) {
    return sourceDir() + "/tests/levels/routes/" +
           cellFile(cell, secret ? "-secret.route" : ".route");
}

std::string drawingPath(const Cell& cell) {
    return sourceDir() + "/data/maps/" + cellFile(cell, ".svg");
}

void useCalibratedPad(marbolix::PlayDriver& driver) {
    driver.usePad();
    // The axis results are dropped: the reads matter only for what they do inside the controller.
    // Ending on 0 leaves the pad centred.
    for (const float v : {1.0F, -1.0F, 0.5F, 0.0F}) {
        driver.setPad(v, v);
        platform::Input::poll();
        marbolix::MarbolixController::getXAxis();
        marbolix::MarbolixController::getYAxis();
    }
}

ShippedLevelTest::ShippedLevelTest() {
    marbolix::Configuration::openAt(settings.path());
    marbolix::Ball::initTypes();
    // A fixed seed starts each test from the same random state.
    marbolix::Ball::seedRandom(1);
    marbolix::SharedUI::select = &select;
    MapStore::clear();
    MapStore::init();
}

ShippedLevelTest::~ShippedLevelTest() {
    MapStore::clear();
    // The pointer leads to a member of this fixture and would dangle after it.
    marbolix::SharedUI::select = nullptr;
}

std::string ShippedLevelTest::key(const Cell& cell) {
    return MapStore::getMapName(cell.x, cell.y);
}

}  // namespace lumenfell::test::levels
