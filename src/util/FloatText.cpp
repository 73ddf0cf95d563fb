/*
 * Turns floats into text and back, and reads whole integers. floatToString takes the shortest
 * round-trip digits from std::to_chars in scientific form, splits them into digits and exponent,
 * and places the point itself. The parsers report bad text as an empty optional rather than
 * throwing, and accept a number only when it uses up the text that is left after the permitted
 * trimming.
 */
#include "util/FloatText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace lumenfell::util {

namespace {

std::string_view trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string floatToString(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Zero lies below the plain range, so without this case it would come out as "0.0E0".
    if (value == 0.0F) {
        return std::signbit(value) ? "-0.0" : "0.0";
    }

    // Shortest round-trip digits in scientific form: d[.ddd]e[+-]xx.
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::scientific);
    (void)ec;  // 32 characters always hold a float
    const std::string_view sci(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    std::string out;
    std::size_t pos = 0;
    if (sci[0] == '-') {
        out += '-';
        pos = 1;
    }
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = pos; i < ePos; ++i) {
        if (sci[i] != '.') {
            digits += sci[i];
        }
    }
    // Reading it as a number drops the plus sign and the padding: "+07" becomes 7 and "-04"
    // becomes -4.
    const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());

    const float magnitude = std::fabs(value);
    if (magnitude >= 1e-3F && magnitude < 1e7F) {
        // Plain notation: the decimal point goes after digit (exponent + 1).
        const int pointAt = exponent + 1;
        // 0.05 has digits "5" and exponent -2, so pointAt is -1 and one zero goes between "0." and
        // the 5.
        if (pointAt <= 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-pointAt), '0');
            // 600 has digits "6" and pointAt 3: two zeros fill up the whole part, then ".0"
            // follows.
            out += digits;
        } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
            out += digits;
            out.append(static_cast<std::size_t>(pointAt) - digits.size(), '0');
            out += ".0";
        } else {
            // 12.5 has digits "125" and pointAt 2, which splits them into "12" and "5".
            out += digits.substr(0, static_cast<std::size_t>(pointAt));
            out += '.';
            out += digits.substr(static_cast<std::size_t>(pointAt));
        }
        return out;
    }

    out += digits[0];
    out += '.';
    // A single digit still needs one after the point: 10 000 000 becomes "1.0E7".
    out += digits.size() > 1 ? digits.substr(1) : "0";
    out += 'E';
    out += std::to_string(exponent);
    return out;
}

std::optional<float> parseFloat(std::string_view text) {
    text = trim(text);
    // One type suffix may follow the number directly, as in "1.5f"; a blank between them makes the
    // text invalid.
    if (!text.empty() &&
        (text.back() == 'f' || text.back() == 'F' || text.back() == 'd' || text.back() == 'D')) {
        text.remove_suffix(1);
    }
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body == "NaN") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (body == "Infinity") {
        return negative ? -std::numeric_limits<float>::infinity()
                        : std::numeric_limits<float>::infinity();
    }
    // The sign is already off, so this refuses a second one, as in "--1", and also the spellings
    // "inf" and "nan", which from_chars would take.
    if (body.empty() ||
        !(std::isdigit(static_cast<unsigned char>(body.front())) || body.front() == '.')) {
        return std::nullopt;
    }
    float value = 0.0F;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    // Checked before the range error: from_chars passes over the whole number even when it does
    // not fit, so trailing text is refused either way.
    if (end != body.data() + body.size()) {
        return std::nullopt;
    }
    // from_chars leaves value untouched here, so a double tells the two cases apart: 1e50 becomes
    // infinity and 1e-60 becomes zero.
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a float: infinity or zero, as readers expect.
        const double wide = std::strtod(std::string(body).c_str(), nullptr);
        value = static_cast<float>(std::fabs(wide) > std::numeric_limits<float>::max()
                                       ? std::numeric_limits<float>::infinity()
                                       : 0.0);
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<long long> parseInteger(std::string_view text) {
    // from_chars takes a minus but no plus, so the plus is removed first; "+-3" must then be
    // refused by hand. Blanks are not trimmed here.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace lumenfell::util
