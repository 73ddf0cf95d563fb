/*
 * Splits element texts into tokens and turns those into checked numbers, with failures going
 * through fail as std::invalid_argument. Tokens are views into the caller's text, so that text
 * must outlive both the reader and the tokens it gave.
 */
#include "marbolix/level/ElementText.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "util/FloatText.h"

namespace lumenfell::marbolix::elementtext {

namespace {

[[noreturn]] void fail(std::string_view what, std::string_view whole) {
    throw std::invalid_argument(std::string(what) + " in \"" + std::string(whole) + "\"");
}

}  // namespace

std::string_view from(std::string_view text, std::size_t index) {
    // An index equal to the length is accepted and gives an empty view.
    if (index > text.size()) {
        fail("Missing value", text);
    }
    return text.substr(index);
}

Tokens::Tokens(std::string_view text, char separator) : text_(text), separator_(separator) {
    skipSeparators();
}

void Tokens::skipSeparators() {
    while (pos_ < text_.size() && text_[pos_] == separator_) {
        ++pos_;
    }
}

bool Tokens::hasMore() const {
    return pos_ < text_.size();
}

std::string_view Tokens::next(std::string_view whole) {
    if (!hasMore()) {
        fail("Missing value", whole);
    }
    // For "fade,600" the first end is 4 and pos_ then moves past the comma to 5; the second search
    // finds no separator, so min gives 8 and the token is "600".
    const std::size_t end = std::min(text_.find(separator_, pos_), text_.size());
    const std::string_view token = text_.substr(pos_, end - pos_);
    pos_ = end;
    skipSeparators();
    return token;
}

float floatFrom(std::string_view token, std::string_view whole) {
    const std::optional<float> value = util::parseFloat(token);
    if (!value) {
        fail("Not a number: \"" + std::string(token) + "\"", whole);
    }
    if (!std::isfinite(*value)) {
        fail("Not a finite number: \"" + std::string(token) + "\"", whole);
    }
    return *value;
}

int intFrom(std::string_view token, std::string_view whole) {
    const std::optional<long long> value = util::parseInteger(token);
    // The range is tested in long long before narrowing, so 3000000000 is refused instead of
    // changing value in the cast.
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max()) {
        fail("Not a whole number: \"" + std::string(token) + "\"", whole);
    }
    return static_cast<int>(*value);
}

}  // namespace lumenfell::marbolix::elementtext
