#include <filesystem>
#include <iostream>
#include <system_error>

#include "marbolix/Configuration.h"
#include "platform/FileSystem.h"
#include "util/Log.h"
#include "util/Process.h"

using namespace lumenfell;

// For now the game opens its log and its settings and stops there.
int main() {
    const std::filesystem::path folder = platform::settingsFolder();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    try {
        util::Log::setOutputFile(folder / "marbolix.log");
    } catch (const std::exception& failure) {
        std::cout << "Error creating log file" << std::endl;
        util::Log::log(failure);
    }
    util::Log::log("Starting Marbolix");
    marbolix::Configuration::init();
    util::exitProcess(util::kExitNormal);
}
