#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace lumenfell::util {

// The text with its letters in lower case: for names that compare without regard to
// case, such as URL schemes, host names and header fields.
inline std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace lumenfell::util
