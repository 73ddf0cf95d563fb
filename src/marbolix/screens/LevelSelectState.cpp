/*
 * Keeps the level select screen's cells and turns mouse, key and pad input into a level, a ball or
 * the way back to the menu. init builds the cells once, and regen copies the level store's answers
 * into them, on each entry and again when a banner has slid out. update deals with banners first
 * and stops there while one holds the screen. Otherwise hover, moveByControls and hoverCells run
 * in that order on the shared selection fields, so a cell under the pointer overrides the keys,
 * and selectMap then acts on the result once per choosing press.
 */
#include "marbolix/screens/LevelSelectState.h"

#include <GL/gl.h>

#include <cmath>
#include <stdexcept>

#include "marbolix/Configuration.h"
#include "marbolix/MarbolixController.h"
#include "marbolix/SharedUI.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/InGameState.h"
#include "marbolix/screens/MenuState.h"
#include "platform/Keyboard.h"
#include "platform/Mouse.h"
#include "render/window/LWJGLWindow.h"
#include "state/StateBasedGame.h"

namespace lumenfell::marbolix {

namespace {

using platform::Keyboard;
using platform::Mouse;

constexpr int kBackCode = 1;
constexpr ScreenRect kBackDrawn{185.0F, 540.0F, 256.0F, 64.0F};
constexpr ScreenRect kBackArea{200.0F, 530.0F, 200.0F, 50.0F};
constexpr float kShadowAlpha = 0.3F;

// Neighbours in a row stand 64 apart and cells of adjoining rows about 45 (32 across, 32 down), so
// circles of radius 20 never overlap and the pointer is in one cell at most.
constexpr float kHitRadius = 20.0F;
// The last row; keys and pad go to Back below it.
constexpr int kLastRow = LevelSelectState::ROWS - 1;

// Where a key or pad move parks the pointer, and where an entry after such a move puts
// it: the window's lower right, away from every cell.
constexpr int kParkX = 590;
constexpr int kParkY = 10;
constexpr int kEntryParkX = 595;

// Held together, these open every level until the program ends.
constexpr std::array<int, 3> kChord{Keyboard::KEY_O, Keyboard::KEY_P, Keyboard::KEY_N};

// A refused level: a low, quiet buzz.
constexpr float kLockedPitch = 1.5F;
constexpr float kLockedGain = 0.2F;

// Cells are 64 wide, so half a row is 32 per cell: row 2 has three cells and gives 96. Subtracting
// it centres the row.
float halfRow(int y) {
    return static_cast<float>(LevelSelectState::rowWidth(y) * 32);
}

// A null sound raises a logic error here instead of being dereferenced, so sounds must be loaded
// before this screen handles input.
void playAt(sound::Sound* sound, float pitch, float gain) {
    if (sound == nullptr) {
        throw std::logic_error("Level select sound played before SharedUI.init");
    }
    sound->playAsSoundEffect(pitch, gain);
}

}  // namespace

LevelSelectState::LevelSelectState(InGameState& ingame, render::LWJGLWindow& window)
    : window(window), form(window, "levelselect", kShadowAlpha), ingame(ingame) {}

LevelSelectState::~LevelSelectState() = default;

// Runs before any entry to the screen: update and regen use the Back choice, the cells and the
// ball areas made here without testing for them.
void LevelSelectState::init(state::StateBasedGame&) {
    readRewardMemory();
    title = ScreenForm::loadPicture("res/chooselevel.tga");
    level = ScreenForm::loadPicture("res/levelbox.tga");
    star = ScreenForm::loadPicture("res/star.tga");
    box = ScreenForm::loadPicture("res/select.tga");
    levelIcon = ScreenForm::loadPicture("res/balls/levelicon.tga");
    backArea = &form.addChoice(kBackCode, "res/backtomenu.tga", kBackDrawn, kBackArea);

    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < rowWidth(y); ++x) {
            addCircle(x, y, std::nullopt);
        }
    }
    // The bonus cells get the keys "hidden1" to "hidden4" by their index in kBonusPlaces; a cell
    // with a key is what the other methods take for a bonus cell.
    for (std::size_t i = 0; i < kBonusPlaces.size(); ++i) {
        addCircle(kBonusPlaces[i].x, kBonusPlaces[i].y, "hidden" + std::to_string(i + 1));
    }

    // Stays after the pictures, because the bonus banners made here take the levelIcon pointer as
    // it is at that moment.
    initRewards();
}

// The circle's centre is the middle of the 64 by 64 icon that drawLevelIcon draws. For (0, 0) it
// is 332 - 32 = 300 across and 102 down, and the icon spans 268 to 332 and 70 to 134. Change both
// places together.
void LevelSelectState::addCircle(int x, int y, std::optional<std::string> prop) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    auto cell = std::make_unique<MapToken>(x, y, MapStore::getMapName(x, y), std::move(prop));
    // The circle keeps a plain pointer while the table takes ownership below; moving the
    // unique_ptr does not move the cell, so the pointer stays good.
    circles.push_back(Cell{
        Circle(64.0F * fx + 332.0F - halfRow(y), 32.0F * fy + 102.0F, kHitRadius), cell.get()});
    tokens.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y)) = std::move(cell);
}

void LevelSelectState::reinit(state::StateBasedGame&) {}

void LevelSelectState::leaveState(state::StateBasedGame&) {}

void LevelSelectState::enterState(state::StateBasedGame&) {
    form.enterKeepingSelection();
    backArea->getArea().setCursorSelect(false);
    // After a choice by keys or pad the pointer is moved off the grid, or hoverCells could hand
    // the selection to whatever cell it rests on.
    if (selectedSetByController) {
        Mouse::setCursorPosition(kEntryParkX, 0);
    }
    regen(MapStore::getStarCount());
}

// Also called by a banner at the end of its slide, with the same star count. That queues no reward
// twice, because queueRewards has by then set lastStarCount to that count.
void LevelSelectState::regen(int stars) {
    for (int i = 0; i < kBalls; ++i) {
        availableBalls[static_cast<std::size_t>(i)] = Configuration::isBallAvailable(i);
    }
    ballInUse = Configuration::getBallInUse();
    starCount = stars;
    for (auto& column : tokens) {
        // The table is 20 by 20 and mostly holes; a null entry is a place without a cell.
        for (const std::unique_ptr<MapToken>& cell : column) {
            if (!cell) {
                continue;
            }
            cell->exists = MapStore::exists(cell->x, cell->y);
            if (MapStore::isAccessible(cell->x, cell->y)) {
                cell->accesible = true;
                cell->ontarget = MapStore::isOnTarget(cell->x, cell->y);
                cell->complete = MapStore::isComplete(cell->x, cell->y);
            } else {
                cell->accesible = false;
                cell->ontarget = false;
                cell->complete = false;
            }
        }
    }
    queueRewards(stars);
    starCountMessage = std::to_string(stars);
    for (std::size_t i = 0; i < kBonusPlaces.size(); ++i) {
        hasEnoughStars[i] = MapStore::hasEnoughStars(kBonusPlaces[i].x, kBonusPlaces[i].y);
    }
    // Comes after queueRewards, so when one refresh brings both kinds, the entrance banners wait
    // behind the reward banners.
    queueEntrances();
}

// Answers null both outside the table and for a hole in it, so callers may pass any place,
// including the (-1, -1) that stands for no selected cell.
LevelSelectState::MapToken* LevelSelectState::token(int x, int y) const {
    if (x < 0 || y < 0 || x >= kTableSize || y >= kTableSize) {
        return nullptr;
    }
    return tokens[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].get();
}

const LevelSelectState::MapToken* LevelSelectState::getToken(int x, int y) const {
    return token(x, y);
}

bool LevelSelectState::exists(int x, int y) const {
    const MapToken* cell = token(x, y);
    return cell != nullptr && cell->exists;
}

bool LevelSelectState::complete(int x, int y) const {
    const MapToken* cell = token(x, y);
    return cell != nullptr && cell->complete;
}

bool LevelSelectState::onTarget(int x, int y) const {
    const MapToken* cell = token(x, y);
    return cell != nullptr && cell->ontarget;
}

// The chord opens every cell without touching its stored flags; a place without a cell stays
// closed even then.
bool LevelSelectState::accessible(int x, int y) const {
    const MapToken* cell = token(x, y);
    return cell != nullptr && (cell->accesible || blastOn);
}

bool LevelSelectState::isBonusShown(int x, int y) const {
    for (std::size_t i = 0; i < kBonusPlaces.size(); ++i) {
        if (kBonusPlaces[i].x == x && kBonusPlaces[i].y == y) {
            return hasEnoughStars[i];
        }
    }
    return false;
}

MouseOverArea& LevelSelectState::getBackArea() {
    return backArea->getArea();
}

void LevelSelectState::update(state::StateBasedGame& game, int delta) {
    // The ring's angle moves on before the banner check, so it keeps turning while a banner holds
    // the screen. At 0.03 degrees per unit of delta a full turn takes 12000.
    count = std::fmod(count + 0.03F * static_cast<float>(delta), 360.0F);
    if (updateBanners(delta)) {
        return;
    }

    const int oldSelected = selected;
    hover(delta);
    if (MarbolixController::isEnabled()) {
        moveByControls();
    }
    hoverCells();
    // Compared only after all three steps, since hover starts `selected` again from 0 and
    // hoverCells may take Back's selection away.
    if (selected != oldSelected && selected != 0) {
        SharedUI::playOver();
    }

    if (Keyboard::isKeyDown(kChord[0]) && Keyboard::isKeyDown(kChord[1]) &&
        Keyboard::isKeyDown(kChord[2])) {
        blastOn = true;
    }
    // Any mouse button chooses here, as Return, Space or a pad button does.
    const int presses = form.takeChoosingPresses(ChoosingButtons::Any);
    for (int i = 0; i < presses; ++i) {
        selectMap(game);
    }
}

// Rebuilds the ball and Back part of the selection from nothing each frame; oldBall serves to
// sound the hover once, on the frame the pointer reaches a slot. The slots end at 525 down and
// Back's area starts at 530, so the pointer is never on both.
void LevelSelectState::hover(int delta) {
    selected = 0;
    const int oldBall = selectedBall;
    selectedBall = -1;
    for (int i = 0; i < kBalls; ++i) {
        if (!ballAreas[static_cast<std::size_t>(i)]->considerMouse(delta)) {
            continue;
        }
        selectedBall = i;
        if (i != oldBall) {
            playAt(SharedUI::over, 1.0F, 1.0F);
            backArea->getArea().clear();
            selected = kBallSelected;
        }
    }
    if (backArea->consider(delta)) {
        selected = kBackSelected;
    }
}

// All four directions are read before one is applied. The place moves first, and the map, file and
// bonus key are then looked up from it at the end.
void LevelSelectState::moveByControls() {
    const bool left = MarbolixController::leftPressed();
    const bool right = MarbolixController::rightPressed();
    const bool up = MarbolixController::upPressed();
    const bool down = MarbolixController::downPressed();
    const auto press = [this](const auto& change) {
        Mouse::setCursorPosition(kParkX, kParkY);
        // With no cell selected, the first press only selects the top cell; the move itself is
        // skipped.
        if (!checkForFirstPress()) {
            change();
        }
        selectedSetByController = true;
        SharedUI::playOver();
    };
    if (left) {
        press([this] {
            // A row's last column equals its row number, so left from (0, 2) wraps to (2, 2), and
            // right from there wraps back to (0, 2).
            if (--selectedx < 0) {
                selectedx = selectedy;
            }
        });
    }
    if (right) {
        press([this] {
            if (++selectedx > selectedy) {
                selectedx = 0;
            }
        });
    }
    if (up) {
        press([this] {
            // Moving up from a row's right end steps in by one: (2, 2) goes to (1, 1). Off the
            // top, both coordinates become -1 and the column test below leaves them alone.
            if (--selectedy < 0) {
                selectBackToMenu();
            }
            if (selectedx > selectedy) {
                --selectedx;
            }
        });
    }
    if (down) {
        press([this] {
            if (++selectedy > kLastRow) {
                selectBackToMenu();
            }
        });
    }

    // A selection made by the mouse is left to hoverCells.
    if (!selectedSetByController) {
        return;
    }
    // Rows 9 and 10 are narrower than the keys' arithmetic: a place past their end has no
    // cell, and such a move, like one off the top or bottom, lands on Back.
    if (!exists(selectedx, selectedy)) {
        // While Back is selected the place is (-1, -1), so this runs every frame and renews Back's
        // cursor selection, which enterState clears.
        selectBackToMenu();
    } else if (selectedx != -1) {
        selectedMap = MapStore::getMap(selectedx, selectedy);
        selectedMapFile = MapStore::getMapName(selectedx, selectedy);
        selectedProp = token(selectedx, selectedy)->prop;
    }
}

bool LevelSelectState::checkForFirstPress() {
    if (selectedx != -1) {
        return false;
    }
    backArea->getArea().setCursorSelect(false);
    selectedx = 0;
    selectedy = 0;
    selectedMap = MapStore::getMap(0, 0);
    selectedMapFile = MapStore::getMapName(0, 0);
    SharedUI::playOver();
    return true;
}

// selectedMapFile is left as it was; a null selectedMap is what tells selectMap that there is no
// level to open.
void LevelSelectState::selectBackToMenu() {
    selectedx = -1;
    selectedy = -1;
    selectedMap = nullptr;
    backArea->getArea().setCursorSelect(true);
}

void LevelSelectState::hoverCells() {
    const MouseOverArea::ScreenPoint mouse = MouseOverArea::mouseInScreen(window);
    bool hit = false;
    for (const Cell& cell : circles) {
        if (!cell.circle.inside(mouse.x, mouse.y)) {
            continue;
        }
        const MapToken& place = *cell.token;
        // A bonus cell short of its stars is not drawn, so it must not answer the pointer either.
        if (place.prop && !isBonusShown(place.x, place.y)) {
            continue;
        }
        hit = true;
        selectedx = place.x;
        selectedy = place.y;
        selectedMap = MapStore::getMap(place.name);
        selectedSetByController = false;
        selectedProp = place.prop;
        // A cell under the mouse is the choice: Back must not keep a selection that the
        // keys gave it, or a click here would lead to the main menu.
        backArea->getArea().setCursorSelect(false);
        if (selected == kBackSelected) {
            selected = 0;
        }
        // The file name outlives the selection, so leaving a cell and returning to the same one
        // makes no second sound.
        if (selectedMapFile != place.name) {
            selectedMapFile = place.name;
            SharedUI::playOver();
        }
    }
    // Only a selection made by the mouse ends when the pointer leaves the cells; one made by keys
    // or pad stays.
    if (!hit && !selectedSetByController) {
        selectedx = -1;
        selectedy = -1;
        selectedMap = nullptr;
    }
}

// The order decides between rival selections: a cell chosen by keys can still be selected while
// the pointer is on a ball slot, and the ball wins.
void LevelSelectState::selectMap(state::StateBasedGame& game) {
    if (selectedBall >= 0) {
        chooseBall();
        return;
    }
    if (selected == kBackSelected) {
        ScreenForm::playSelect();
        ScreenForm::changeScreen(game, MenuState::ID);
        return;
    }
    if (selectedMap == nullptr) {
        // A selected place without a level answers with the buzz; no place at all stays silent.
        if (selectedx != -1) {
            playAt(SharedUI::dud, kLockedPitch, kLockedGain);
        }
        return;
    }
    if (!accessible(selectedx, selectedy)) {
        playAt(SharedUI::dud, kLockedPitch, kLockedGain);
        return;
    }
    ScreenForm::playSelect();
    // The map is handed over before the screen changes, so the play screen has it when it takes
    // over.
    ingame.setMap(selectedMapFile, *selectedMap);
    ScreenForm::changeScreen(game, InGameState::ID);
}

}  // namespace lumenfell::marbolix
