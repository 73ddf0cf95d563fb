#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumenfell::util {

// The text form of a float everywhere the game shows or stores one: the fewest
// digits that read back as the same 32-bit float, with a point and at least one
// digit after it ("600.0", "0.5"); below 0.001 and from 10 000 000 up in exponent
// form ("1.0E7", "1.0E-4"). Non-numbers read "NaN", "Infinity", "-Infinity".
std::string floatToString(float value);

// Reads a float from every text floatToString writes, and the usual decimal and
// exponent forms besides (surrounding blanks allowed). Nothing for anything else.
std::optional<float> parseFloat(std::string_view text);

// Reads a whole decimal integer ("-12", "+3"); nothing when it does not fit.
std::optional<long long> parseInteger(std::string_view text);

}  // namespace lumenfell::util
