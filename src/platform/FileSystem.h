#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumenfell::platform {

// The user's home directory: $HOME, else the password database's entry.
std::filesystem::path homeDirectory();

// Replaces `file` with `bytes`: written to a temporary file beside it, flushed to
// disk and renamed over it, so a failed or interrupted write leaves the old file
// whole. Throws util::IoError naming the file on failure.
void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The whole content of `file`. Throws util::IoError naming the file and the reason
// when it cannot be opened or read to its end.
std::string readFile(const std::filesystem::path& file);

// Renames `file` (whatever it is: a file, a folder, a link) to the first name of
// `file` + `suffix`, then `file` + `suffix` + ".1", ".2" and on, that nothing has yet,
// so that nothing already kept is replaced. Returns the new name, or none when there
// was no `file`. Throws util::IoError naming the file when it cannot be moved.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string_view suffix);

// The settings folder, ".marbolix" in the home directory.
std::filesystem::path settingsFolder();

}  // namespace lumenfell::platform
