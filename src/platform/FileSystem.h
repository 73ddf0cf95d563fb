#pragma once

#include <filesystem>
#include <string_view>

namespace lumenfell::platform {

// The user's home directory: $HOME, else the password database's entry.
std::filesystem::path homeDirectory();

// Replaces `file` with `bytes`: written to a temporary file beside it, flushed to
// disk and renamed over it, so a failed or interrupted write leaves the old file
// whole. Throws util::IoError naming the file on failure.
void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The settings folder, ".marbolix" in the home directory.
std::filesystem::path settingsFolder();

}  // namespace lumenfell::platform
