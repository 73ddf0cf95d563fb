#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/Cursor.h"

namespace lumenfell::render {

// Builds native mouse cursors from 32-bit TGA resources.
class CursorLoader {
public:
    static CursorLoader& get();

    // A cursor of the image's own size; the hot spot's y counts from the bottom row
    // ("res/cursor.tga", 3, 61 puts it 2 rows below the top of a 64-pixel image).
    // An unreadable image throws IoError; an image the cursor cannot be made from
    // (not 32 bits a pixel, a hot spot off the image) throws DisplayError.
    std::unique_ptr<platform::Cursor> getCursor(std::string_view ref, int x, int y) const;

    // An animation of frames `width` × `height` stacked one above another in the
    // image, the first at the bottom, each shown for its delay in milliseconds.
    std::unique_ptr<platform::Cursor> getAnimatedCursor(std::string_view ref, int x, int y,
                                                        int width, int height,
                                                        std::span<const int> delays) const;

    // What the two above make their cursors from: the image's pixels as the window
    // and input layer takes them.
    platform::CursorImage getCursorImage(std::string_view ref, int x, int y) const;
    platform::CursorImage getAnimatedCursorImage(std::string_view ref, int x, int y, int width,
                                                 int height, std::span<const int> delays) const;

private:
    CursorLoader() = default;
};

}  // namespace lumenfell::render
