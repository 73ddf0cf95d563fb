#pragma once

#include <filesystem>

namespace lumenfell::platform {

// The user's home directory: $HOME, else the password database's entry.
std::filesystem::path homeDirectory();

// The settings folder, ".marbolix" in the home directory.
std::filesystem::path settingsFolder();

}  // namespace lumenfell::platform
