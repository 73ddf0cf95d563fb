#pragma once

#include "glui/font/BitmapFont.h"
#include "sound/Sound.h"

namespace lumenfell::marbolix {

// The fonts and menu sounds every screen shares. Unset (null) until init, then kept
// for the program's life.
class SharedUI {
public:
    // Loads the three font sheets and the two width tables at once (sprite sheets never
    // wait for the loading screen) and asks the sound store for the three sounds, which
    // are placeholders while deferred loading is on. Once, at start-up.
    static void init();
    // The hover sound: `over` at pitch 1.0, gain 0.7.
    static void playOver();

    // 16-pixel cells, fixed advance 11: the overlay's and loading screen's text.
    static inline glui::BitmapFont* font = nullptr;
    // The outlined menu fonts with width tables: 32- and 16-pixel cells.
    static inline glui::BitmapFont* bigFontO = nullptr;
    static inline glui::BitmapFont* smallFontO = nullptr;
    // The big sheet with the fixed advance of 27.
    static inline glui::BitmapFont* fixedBigFontO = nullptr;
    // The same font as smallFontO: it draws with the proportional widths.
    static inline glui::BitmapFont* fixedSmallFontO = nullptr;

    // An item becomes hovered, an item is chosen, a choice is refused.
    static inline sound::Sound* over = nullptr;
    static inline sound::Sound* select = nullptr;
    static inline sound::Sound* dud = nullptr;
};

}  // namespace lumenfell::marbolix
