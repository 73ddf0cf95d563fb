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

// Text of a document quoted in a message. A NUL would cut the message short wherever it
// is read as a C string, losing what follows it, so it shows as U+FFFD.
inline std::string quotedInMessage(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\0') {
            out += "\xEF\xBF\xBD";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace lumenfell::util
