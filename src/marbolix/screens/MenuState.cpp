/*
 * Runs the main menu on top of a ScreenForm. init builds the choices from one table and reads the
 * version text, so it has to come before the screen is shown. Each update steps the key group,
 * asks the choices which one is pointed at, and then spends the waiting presses on that choice.
 * The menu keeps its own selection, with -1 for none, because its codes start at 0, which is the
 * form's value for no choice.
 */
#include "marbolix/screens/MenuState.h"

#include <functional>
#include <map>
#include <string_view>

#include "marbolix/Marbolix.h"
#include "marbolix/SharedUI.h"
#include "marbolix/screens/BestTimesState.h"
#include "marbolix/screens/LevelSelectState.h"
#include "marbolix/screens/SettingsState.h"
#include "platform/Clock.h"
#include "sound/Sound.h"
#include "sound/SoundStore.h"
#include "util/ResourceLoader.h"

namespace lumenfell::marbolix {

namespace {

// Each value is both a choice's code and its row in kLayout, so the two must stay in the same
// order.
enum Item { kPlayGame, kSettings, kBestTimes, kQuit };

// The picture and the part that answers the mouse are separate: Play Game is drawn from x 200 to
// 456 but answers from x 120 to 470.
struct ItemLayout {
    const char* caption;
    ScreenRect area;
    ScreenRect drawnAt;
};

constexpr std::array<ItemLayout, MenuState::kItems> kLayout{{
    {"res/menu-newgame.tga", {120.0F, 200.0F, 350.0F, 65.0F}, {200.0F, 195.0F, 256.0F, 128.0F}},
    {"res/menu-settings.tga", {130.0F, 277.0F, 310.0F, 65.0F}, {214.0F, 280.0F, 256.0F, 128.0F}},
    {"res/menu-besttimes.tga", {130.0F, 431.0F, 310.0F, 65.0F}, {163.0F, 430.0F, 285.0F, 70.0F}},
    {"res/menu-quit.tga", {220.0F, 508.0F, 160.0F, 65.0F}, {254.0F, 500.0F, 128.0F, 128.0F}},
}};

// Centred across the 600-unit plane, as (600 - 512) / 2 = 44; it spans y -50 to 206, so its first
// 50 units fall outside the view.
constexpr ScreenRect kLogo{44.0F, -50.0F, 512.0F, 256.0F};
constexpr int kVersionRight = 590;
constexpr int kVersionBaseline = 590;
// The select sound is heard before the window goes.
constexpr int kQuitPauseMillis = 500;

}  // namespace

MenuState::MenuState(render::LWJGLWindow& window) : form(window, "mainmenu", 0.5F) {}

void MenuState::init(state::StateBasedGame&) {
    music = sound::SoundStore::get().getMOD("res/music/leo.mod");
    title = ScreenForm::loadPicture("res/menu-logo.tga");
    // A second init on the same object would throw here, as the form refuses a code it already
    // has.
    for (int i = 0; i < kItems; ++i) {
        const ItemLayout& item = kLayout[static_cast<std::size_t>(i)];
        form.addChoice(i, item.caption, item.drawnAt, item.area);
    }
    form.setGroupOrder({kPlayGame, kSettings, kBestTimes, kQuit});
    version = readVersion(*util::ResourceLoader::getResourceAsStream("res/version"));
}

std::string MenuState::readVersion(std::istream& in) {
    std::map<std::string, std::string, std::less<>> values;
    std::string line;
    while (std::getline(in, line)) {
        // getline leaves the '\r' of a CRLF file on the line, and it would end up in the drawn
        // version.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Splits at the first '=', so a value may hold more of them. Nothing is trimmed:
        // "major.number = 1" is stored under a key with a trailing space and is not found below.
        const std::size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string::npos) {
            continue;
        }
        values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    // operator[] yields an empty string for an absent key: a major of 2 with no minor gives "2.".
    return values["major.number"] + "." + values["minor.number"];
}

void MenuState::reinit(state::StateBasedGame&) {}

void MenuState::render(state::StateBasedGame&, int) {
    form.beginDrawing();
    ScreenForm::drawPicture(title, kLogo);
    for (const MenuChoice& item : form.getChoices()) {
        ScreenForm::drawChoice(item);
    }
    form.drawRightAligned(*SharedUI::smallFontO, kVersionRight, kVersionBaseline, version);
    form.endDrawing();
}

void MenuState::update(state::StateBasedGame& game, int delta) {
    // Kept so that the sound plays when the pointer reaches a different item, not on each frame it
    // rests there.
    const int previous = selected;
    selected = -1;
    // The keys step the selection before the items are asked, so a press shows at once.
    form.updateGroup();
    for (MenuChoice& item : form.getChoices()) {
        if (item.consider(delta)) {
            if (item.getCode() != previous) {
                SharedUI::playOver();
            }
            selected = item.getCode();
        }
    }
    // Taken even when nothing is selected, so that old clicks do not wait in the queue and fire on
    // a later item.
    const int presses = form.takeChoosingPresses(ChoosingButtons::LeftOnly);
    for (int i = 0; i < presses && selected != -1; ++i) {
        ScreenForm::playSelect();
        optionSelected(game, selected);
    }
}

void MenuState::optionSelected(state::StateBasedGame& game, int index) {
    switch (index) {
        case kPlayGame:
            ScreenForm::changeScreen(game, LevelSelectState::ID);
            break;
        case kSettings:
            ScreenForm::changeScreen(game, SettingsState::ID);
            break;
        case kBestTimes:
            ScreenForm::changeScreen(game, BestTimesState::ID);
            break;
        case kQuit:
            platform::Clock::current().sleepMillis(kQuitPauseMillis);
            Marbolix::exit();
            break;
        default:
            break;
    }
}

void MenuState::enterState(state::StateBasedGame&) {
    form.enter();
    // By now init or setMusic must have supplied the music, as it is used without a null check.
    if (firstTime) {
        firstTime = false;
        music->playAsMusic(1.0F, 1.0F);
    }
}

void MenuState::leaveState(state::StateBasedGame&) {}

}  // namespace lumenfell::marbolix
