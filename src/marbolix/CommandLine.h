#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lumenfell::marbolix {

// The game's few options: where the score server is and the player's board name, both
// kept in the settings file for every later start.
class CommandLine {
public:
    CommandLine() = delete;

    // The longest board name taken, in characters.
    static constexpr std::size_t kMaxNameLength = 64;

    // Reads the arguments (without the program's name). Nothing: the game starts, after
    // "--server" and "--name" have been stored. A value: the process ends with that code,
    // after "--help" (0) or a mistake (2), which changes no setting.
    static std::optional<int> apply(const std::vector<std::string>& arguments, std::ostream& out,
                                    std::ostream& err);

    static const std::string& usage();
};

}  // namespace lumenfell::marbolix
