#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Image.h"

namespace lumenfell::assets {

// The free fonts Debian ships, used for every piece of lettering.
inline constexpr const char* kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// One glyph's coverage and where it sits against the pen position and baseline.
struct Glyph {
    Mask mask;
    int left = 0;       // from the pen to the mask's left column
    int top = 0;        // from the baseline up to the mask's top row
    float advance = 0;  // pen advance in pixels
    int inkLeft = 0;    // first and one-past-last columns with ink, in mask columns
    int inkRight = 0;
};

class Font {
public:
    explicit Font(const char* file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A glyph at `px` pixels to the em; `hinted` snaps small sizes to the pixel grid.
    Glyph glyph(char32_t c, float px, bool hinted = false) const;
    // A line of text (UTF-8), cropped to its ink with `pad` blank pixels around it.
    Mask line(std::string_view text, float px, int pad, float tracking = 0) const;
    float ascender(float px) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

std::u32string utf32(std::string_view utf8);

}  // namespace lumenfell::assets
