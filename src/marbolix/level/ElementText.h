#pragma once

#include <string_view>

namespace lumenfell::marbolix::elementtext {

// Reading the short texts that element ids and data carry ("fade,600",
// "left,2,wait,1"). Every failure is a std::invalid_argument that quotes the whole
// text, which the level reader reports with the level's name.

// The text from `index` on; an index past the end is a failure.
std::string_view from(std::string_view text, std::size_t index);

// The tokens of a text between separators; runs of separators count as one, and
// leading or trailing ones are skipped.
class Tokens {
public:
    explicit Tokens(std::string_view text, char separator = ',');
    bool hasMore() const;
    // The next token; running out is a failure quoting `whole`.
    std::string_view next(std::string_view whole);

private:
    void skipSeparators();

    std::string_view text_;
    std::size_t pos_ = 0;
    char separator_;
};

// A finite float ("2", "-0.5", "1e3"); NaN and infinities are refused.
float floatFrom(std::string_view token, std::string_view whole);
// A decimal integer that fits an int.
int intFrom(std::string_view token, std::string_view whole);

}  // namespace lumenfell::marbolix::elementtext
