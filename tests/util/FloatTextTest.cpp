/*
 * Checks the text form of floats in both directions, and the parsing of whole integers. A table
 * fixes the exact spelling, then a random run checks that any spelling chosen reads back to the
 * same bits. The parsers report bad text through an empty optional, not an exception.
 */
#include "util/FloatText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace lumenfell::util {
namespace {

TEST(FloatText, WritesTheShortestTextThatReadsBack) {
    // Plain notation holds from 0.001 up to just below 1.0E7, with at least one digit after the
    // point; outside that range an exponent is used. The smallest subnormal, 1.4E-45F, is written
    // 1.0E-45 because one digit is enough to read it back.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {600.0F, "600.0"},
        {0.5F, "0.5"},
        {1.0F, "1.0"},
        {-1.0F, "-1.0"},
        {0.0F, "0.0"},
        {-0.0F, "-0.0"},
        {0.001F, "0.001"},
        {1.0E7F, "1.0E7"},
        {1.0E-4F, "1.0E-4"},
        {2.5E-4F, "2.5E-4"},
        {9999999.0F, "9999999.0"},
        {0.1F, "0.1"},
        {0.8F, "0.8"},
        {700.9F, "700.9"},
        {1.2345678E8F, "1.2345678E8"},
        {123.456F, "123.456"},
        {3.4028235E38F, "3.4028235E38"},
        {1.4E-45F, "1.0E-45"},
        {0.0625F, "0.0625"},
        {-0.00099F, "-9.9E-4"},
        {1.0E10F, "1.0E10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(floatToString(c.value), c.text) << c.text;
    }
    EXPECT_EQ(floatToString(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(floatToString(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(floatToString(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(FloatText, EveryWrittenTextReadsBackAsTheSameFloat) {
    // The fixed seed gives the same patterns on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        // Random bits rather than random numbers also reach subnormals, infinities, NaNs and both
        // signs.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        const std::string text = floatToString(value);
        const auto back = parseFloat(text);
        ASSERT_TRUE(back.has_value()) << text;
        // NaN is unequal even to itself and its text carries no payload bits, so only its kind is
        // compared.
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(*back));
        } else {
            // Comparing bits tells -0.0 from 0.0, which == would treat as equal.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value))
                << text;
        }
    }
}

TEST(FloatText, ParsesCommonFormsAndRejectsJunk) {
    EXPECT_EQ(parseFloat("800"), 800.0F);
    EXPECT_EQ(parseFloat(" 0.5 "), 0.5F);
    EXPECT_EQ(parseFloat("+2"), 2.0F);
    EXPECT_EQ(parseFloat(".25"), 0.25F);
    EXPECT_EQ(parseFloat("1e3"), 1000.0F);
    EXPECT_EQ(parseFloat("1.5f"), 1.5F);
    EXPECT_EQ(parseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    // A number too large for a float parses as infinity; it is not rejected as junk.
    EXPECT_EQ(parseFloat("1e60"), std::numeric_limits<float>::infinity());
    EXPECT_FALSE(parseFloat("").has_value());
    EXPECT_FALSE(parseFloat("abc").has_value());
    EXPECT_FALSE(parseFloat("1.0x").has_value());
    EXPECT_FALSE(parseFloat("--1").has_value());
}

// Stricter than parseFloat: surrounding spaces are refused. One past the largest long long is
// refused too, instead of wrapping or being clamped.
TEST(FloatText, ParsesWholeIntegersOnly) {
    EXPECT_EQ(parseInteger("-12"), -12);
    EXPECT_EQ(parseInteger("+3"), 3);
    EXPECT_EQ(parseInteger("9223372036854775807"), std::numeric_limits<long long>::max());
    EXPECT_FALSE(parseInteger("9223372036854775808").has_value());
    EXPECT_FALSE(parseInteger("").has_value());
    EXPECT_FALSE(parseInteger("1.0").has_value());
    EXPECT_FALSE(parseInteger("+-1").has_value());
    EXPECT_FALSE(parseInteger(" 1").has_value());
}

}  // namespace
}  // namespace lumenfell::util
