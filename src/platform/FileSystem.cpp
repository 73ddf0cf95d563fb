#include "platform/FileSystem.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace lumenfell::platform {

std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return ".";
}

std::filesystem::path settingsFolder() {
    return homeDirectory() / ".marbolix";
}

}  // namespace lumenfell::platform
