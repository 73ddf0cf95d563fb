#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "marbolix/Prefs.h"

namespace lumenfell::marbolix {

// Named access to what the game remembers: global settings, the balls, and each
// level's best time tied to the level's version. Every change is saved at once.
class Configuration {
public:
    Configuration() = delete;

    // Opens the store (in the settings folder) if it is not open yet.
    static void init();
    // The single store; opened on first use.
    static Prefs& prefs();
    // Replaces the store with one over the settings file in `folder`
    // (tests point it at a folder of their own).
    static void openAt(const std::filesystem::path& folder);

    static float getGlobalValue(const std::string& name, float def);
    static void setGlobalValue(const std::string& name, float value);

    static int getBallInUse();
    static void setBallInUse(int type);
    static bool isBallAvailable(int type);
    static void setBallAvailable(int type);

    // Milliseconds; 0 means no time. A time stored for another version of the
    // level is dropped.
    static std::int64_t getBestTime(const std::string& levelPath);
    static void setBestTime(const std::string& levelPath, std::int64_t millis);
};

}  // namespace lumenfell::marbolix
