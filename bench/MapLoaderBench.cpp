// Reading level drawings: every level embedded under data/maps, one at a time and all
// together as the level store reads them at start-up, and the fixture drawings of the
// tests.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapLoader.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/Ball.h"
#include "util/ResourceLoader.h"

namespace {

using namespace lumenfell::marbolix;

// A drawing to read: its resource name and the grid cell handed to MapLoader::loadMap with it.
struct Drawing {
    std::string ref;
    int x;
    int y;
};

std::vector<Drawing> shippedLevels() {
    std::vector<Drawing> found;
    for (int x = 0; x < MapStore::kLevelColumns; ++x) {
        for (int y = 0; y < MapStore::kGridSize; ++y) {
            const std::string& name = MapStore::getMapName(x, y);
            // Grid cells with no embedded drawing are skipped, so the list can be shorter than the
            // grid.
            if (lumenfell::util::ResourceLoader::exists(name)) {
                found.push_back({name, x, y});
            }
        }
    }
    return found;
}

// The tests' fixture drawings, embedded under names of their own.
std::vector<Drawing> fixtureDrawings() {
    std::vector<Drawing> found;
    // The folder is read from the source tree at run time and must exist: directory_iterator
    // throws otherwise, and as this runs while registered is initialised, the program would end
    // before main.
    const std::filesystem::path folder =
        std::filesystem::path(MARBOLIX_SOURCE_DIR) / "tests/marbolix/level/drawings";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // The prefix keeps fixtures apart from the shipped "maps/level-" names: a file "a.svg"
        // becomes "maps/fixture-a.svg".
        const std::string ref = "maps/fixture-" + entry.path().filename().string();
        lumenfell::util::ResourceLoader::addResource(ref, bytes.str());
        found.push_back({ref, 0, 0});
    }
    return found;
}

void setUp() {
    Configuration::openAt(std::filesystem::temp_directory_path() / "marbolix-bench");
    Ball::initTypes();
}

void BM_ReadOneLevel(benchmark::State& state, Drawing drawing) {
    setUp();
    for (auto _ : state) {
        // The returned map is a temporary, so freeing it is timed along with reading it.
        benchmark::DoNotOptimize(MapLoader::loadMap(drawing.ref, drawing.x, drawing.y));
    }
}

void BM_ReadEveryShippedLevel(benchmark::State& state) {
    setUp();
    const std::vector<Drawing> levels = shippedLevels();
    for (auto _ : state) {
        for (const Drawing& d : levels) {
            benchmark::DoNotOptimize(MapLoader::loadMap(d.ref, d.x, d.y));
        }
    }
    // One iteration reads the whole list, so its time divided by this counter is the mean per
    // level.
    state.counters["levels"] = static_cast<double>(levels.size());
}
BENCHMARK(BM_ReadEveryShippedLevel)->Unit(benchmark::kMillisecond);

// The benchmark names depend on which drawings are found, so an initialiser registers them before
// main instead of the BENCHMARK macro. The bool only gives the lambda a place to run.
const bool registered = [] {
    for (const Drawing& d : shippedLevels()) {
        benchmark::RegisterBenchmark(("BM_ReadOneLevel/" + d.ref).c_str(), BM_ReadOneLevel, d)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const Drawing& d : fixtureDrawings()) {
        benchmark::RegisterBenchmark(("BM_ReadOneLevel/" + d.ref).c_str(), BM_ReadOneLevel, d)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
