/*
 * Keeps a fixed set of labels and scrolls by copying text between them; the labels themselves
 * never move. addLine wraps its text with split, shifts the existing texts up by the number of
 * pieces and writes the pieces at the bottom. Widths are estimated from the character count,
 * without asking the font.
 */
#include "glui/components/TextLines.h"

#include <stdexcept>

#include "util/Numbers.h"

namespace lumenfell::glui {

namespace {

constexpr int kLineSpacing = 20;
constexpr int kPixelsPerCharacter = 12;

// Where each character of UTF-8 text starts: every byte that does not continue a
// sequence. Pieces are cut only there.
std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            starts.push_back(i);
        }
    }
    return starts;
}

}  // namespace

TextLines::TextLines(Screen& screen, int width, int n)
    : TextLines(screen, width, n, render::Color::white) {}

TextLines::TextLines(Screen& screen, int width, int n, const render::Color& colour)
    : Container(screen, width, util::clampToInt(static_cast<long long>(n) * kLineSpacing + 10)),
      textWidth(width) {
    // Line i sits 20 pixels above line i - 1: three lines get the offsets 7, 27 and 47 in a block
    // 70 high.
    for (int i = 0; i < n; ++i) {
        lines.push_back(std::make_unique<Label>("", colour));
        add(*lines.back(), RelativeLayout::BOTTOM_LEFT, 10,
            util::clampToInt(static_cast<long long>(i) * kLineSpacing + 7));
    }
}

void TextLines::clear() {
    for (const auto& line : lines) {
        line->setText("");
    }
}

void TextLines::padToTop() {
    if (lines.empty()) {
        throw std::out_of_range("Index -1 out of bounds for length 0");
    }
    // addLine ignores text in such a block, so waiting for the top line would never end.
    if (textWidth < 1) {
        return;
    }
    // A space counts as text, so each round lifts a non-empty line one step and the loop ends
    // after at most as many rounds as there are lines.
    while (lines.back()->getText().empty()) {
        addLine(" ");
    }
}

void TextLines::addLine(const std::string& text) {
    if (textWidth < 1) {
        return;
    }
    // Wrapping and the size check come before the first setText, so a throw leaves the block as it
    // was. Empty text still yields one empty piece and scrolls by one line.
    const std::vector<std::string> pieces = split(text, textWidth / kPixelsPerCharacter);
    const auto k = static_cast<long long>(pieces.size());
    const auto n = static_cast<long long>(lines.size());
    if (k > n) {
        throw std::out_of_range("Index " + std::to_string(k - 1) + " out of bounds for length " +
                                std::to_string(n));
    }
    for (long long i = n - 1; i >= k; --i) {
        lines[static_cast<std::size_t>(i)]->setText(
            lines[static_cast<std::size_t>(i - k)]->getText());
    }
    // The first piece goes highest, at line k - 1, so the text reads downward.
    for (long long i = 0; i < k; ++i) {
        lines[static_cast<std::size_t>(k - 1 - i)]->setText(pieces[static_cast<std::size_t>(i)]);
    }
}

std::vector<std::string> TextLines::split(std::string_view text, int n) const {
    if (n < 1) {
        throw std::invalid_argument("Cannot wrap text at " + std::to_string(n) +
                                    " characters a line");
    }
    const auto limit = static_cast<std::size_t>(n);
    std::vector<std::string> pieces;
    std::string_view rest = text;
    // Each round removes at least one byte from the rest, which is why n must be at least 1. With
    // n = 8, "hello big world" is cut at the space after "hello", then at the one after "big",
    // leaving "world".
    while (true) {
        const std::vector<std::size_t> starts = characterStarts(rest);
        if (starts.size() <= limit) {
            pieces.emplace_back(rest);
            return pieces;
        }
        // The last space among the first n characters.
        std::size_t space = std::string_view::npos;
        for (std::size_t c = limit; c-- > 0;) {
            if (rest[starts[c]] == ' ') {
                space = starts[c];
                break;
            }
        }
        if (space != std::string_view::npos) {
            pieces.emplace_back(rest.substr(0, space));
            rest = rest.substr(space + 1);
        } else {
            pieces.emplace_back(rest.substr(0, starts[limit]));
            rest = rest.substr(starts[limit]);
        }
    }
}

}  // namespace lumenfell::glui
