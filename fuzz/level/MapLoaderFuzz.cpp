// Feeds arbitrary bytes to the level reader as a level drawing: every input must give a
// level or the reader's input error.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "marbolix/Configuration.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapLoader.h"
#include "marbolix/play/Ball.h"
#include "util/Errors.h"
#include "util/ResourceLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumenfell;
    static const bool ready = [] {
        marbolix::Configuration::openAt(std::filesystem::temp_directory_path() / "marbolix-fuzz");
        marbolix::Ball::initTypes();
        return true;
    }();
    (void)ready;
    const std::string ref = "maps/fuzz.svg";
    util::ResourceLoader::addResource(ref, std::string(reinterpret_cast<const char*>(data), size));
    try {
        marbolix::MapLoader::loadMap(ref, 0, 0);
    } catch (const util::IoError&) {
    }
    util::ResourceLoader::removeResource(ref);
    return 0;
}
