#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "glui/components/Container.h"
#include "glui/components/Label.h"

namespace lumenfell::glui {

// A block of n lines 20 pixels apart that scrolls upward like a console: each text
// added is word-wrapped (at 12 pixels a character, whatever the font) into the bottom
// lines, and older text moves up and off the top.
class TextLines : public Container {
public:
    // `width` wide and n x 20 + 10 high; the lines white, in the screen's font.
    TextLines(Screen& screen, int width, int n);
    TextLines(Screen& screen, int width, int n, const render::Color& colour);

    // Every line empty.
    virtual void clear();
    // Adds one-space lines until the top line holds something. Does nothing in a block
    // too narrow to take text.
    virtual void padToTop();
    // Throws std::out_of_range naming the line it would need when the text wraps into
    // more pieces than the block has lines, and std::invalid_argument when the block is
    // too narrow to wrap at all (under 12 pixels); in both cases nothing changes.
    virtual void addLine(const std::string& text);
    // The text cut into pieces of at most n characters, at the last space that fits
    // (which is dropped), or hard after n characters where none does. n must be at
    // least 1 (std::invalid_argument).
    virtual std::vector<std::string> split(std::string_view text, int n) const;

    const Label& getLine(int index) const { return *lines.at(static_cast<std::size_t>(index)); }
    int getLineCount() const { return static_cast<int>(lines.size()); }

private:
    std::vector<std::unique_ptr<Label>> lines;  // index 0 is the bottom line
    int textWidth;                              // the width given at construction
};

}  // namespace lumenfell::glui
