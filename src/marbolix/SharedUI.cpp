/*
 * Fills the static fonts and menu sounds that the screens draw and play with. The fonts are owned
 * by a function-local list and handed out as plain pointers, while the sounds are fetched from the
 * sound store by path. init has to run before playOver, which throws while the hover sound is
 * still null.
 */
#include "marbolix/SharedUI.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

namespace {

// The fonts live as long as the program; earlier ones stay alive should init run again.
std::vector<std::unique_ptr<glui::BitmapFont>>& ownedFonts() {
    static std::vector<std::unique_ptr<glui::BitmapFont>> fonts;
    return fonts;
}

// The returned pointer stays valid as the list grows, because a reallocation moves the unique_ptrs
// and not the fonts they point to.
glui::BitmapFont* keep(std::unique_ptr<glui::BitmapFont> font) {
    ownedFonts().push_back(std::move(font));
    return ownedFonts().back().get();
}

}  // namespace

void SharedUI::init() {
    font = keep(std::make_unique<glui::BitmapFont>("res/new16.tga", 16, 16));
    bigFontO = keep(std::make_unique<glui::BitmapFont>("res/font-o.tga", "res/font.dat", 32, 32));
    smallFontO =
        keep(std::make_unique<glui::BitmapFont>("res/font2-o.tga", "res/font2.dat", 16, 16));
    fixedBigFontO = keep(std::make_unique<glui::BitmapFont>("res/font-o.tga", 32, 32));
    fixedSmallFontO = smallFontO;

    sound::SoundStore& store = sound::SoundStore::get();
    over = store.getOgg("res/sounds/over.ogg");
    select = store.getOgg("res/sounds/select.ogg");
    dud = store.getOgg("res/sounds/invalid.ogg");
}

void SharedUI::playOver() {
    if (over == nullptr) {
        throw std::logic_error("SharedUI.playOver before SharedUI.init");
    }
    over->playAsSoundEffect(1.0F, 0.7F);
}

}  // namespace lumenfell::marbolix
