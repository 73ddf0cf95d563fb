/*
 * Drives the play screen from code: a level template goes into the level store, the screen is
 * entered with it, and each step then moves the manual clock, polls the scripted input and updates
 * the screen, in that order. Key, button and pointer calls queue input for the next poll, so they
 * belong before step() or frame(). Input and controllers are process-wide, so construction and
 * destruction both reset them.
 */
#include "marbolix/play/PlayDriver.h"

#include <stdexcept>

#include "marbolix/Configuration.h"
#include "marbolix/Marbolix.h"
#include "marbolix/MarbolixController.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"
#include "platform/Controller.h"
#include "platform/Input.h"
#include "platform/Mouse.h"
#include "platform/VirtualPad.h"
#include "state/StateBasedGame.h"

namespace lumenfell::marbolix {

// The state machine the play screen talks to: it only writes down where play asked to go.
class PlayDriver::Game final : public state::StateBasedGame {
public:
    using StateBasedGame::changeToState;
    // Both transitions are dropped and no state is entered, so the play screen stays the one being
    // stepped even after it has asked to leave.
    void changeToState(int code, std::unique_ptr<state::Transition> /*out*/,
                       std::unique_ptr<state::Transition> /*in*/) override {
        changes.push_back(code);
    }
    std::vector<int> changes;
};

namespace {

// A pad with the two sticks and the triggers, and a few buttons.
constexpr int kPadAxes = 6;
constexpr int kPadButtons = 4;
// Where the pointer starts, window pixels.
constexpr int kStartX = 300;
constexpr int kStartY = 300;

}  // namespace

PlayDriver::PlayDriver() : PlayDriver(Options{}) {}

PlayDriver::PlayDriver(const Options& options)
    : window(std::make_unique<render::LWJGLWindow>("Marbolix", listener, options.width,
                                                   options.height, false)),
      game(std::make_unique<Game>()),
      ingame(std::make_unique<InGameState>(*window)) {
    platform::Input::reset();
    platform::Input::moveMouse(kStartX, kStartY);
    platform::Input::poll();
    // The results are discarded: the reads use up the movement made by placing the pointer, which
    // play would otherwise take for a lean of the board.
    platform::Mouse::getDX();
    platform::Mouse::getDY();
    MarbolixController::reset();
    MarbolixController::setEnabled(false);
    game->setWindow(window.get());
    if (options.drawn) {
        ingame->init(*game);
    } else {
        ingame->initHeadless(options.targetBeep);
    }
}

PlayDriver::~PlayDriver() {
    // The screen goes first, while the window it refers to still exists, and the controllers go
    // before the software pad so that none of them outlives it.
    ingame.reset();
    MarbolixController::reset();
    platform::Controllers::destroy();
    pad.reset();
    platform::Mouse::setGrabbed(false);
    platform::Input::reset();
}

void PlayDriver::play(std::unique_ptr<Map> level, const std::string& levelKey) {
    // Checked before the store is touched, so a null level leaves a template already under the key
    // in place.
    if (!level) {
        throw std::invalid_argument("No level to play under " + levelKey);
    }
    MapStore::putMap(levelKey, std::move(level));
    play(levelKey);
}

void PlayDriver::play(const std::string& levelKey) {
    const Map* level = MapStore::getMap(levelKey);
    if (level == nullptr) {
        throw std::invalid_argument("No level in the store under " + levelKey);
    }
    key = levelKey;
    ingame->setMap(key, *level);
    enter();
}

void PlayDriver::enter() {
    ingame->enterState(*game);
}

void PlayDriver::poll() {
    platform::Input::poll();
    movedSincePoll = false;
}

void PlayDriver::movePointerTo(int x, int y) {
    // Queued in order with the button events, so a click lands where it was aimed.
    platform::Input::moveMouse(x, y);
    pointerX = x;
    pointerY = y;
    movedSincePoll = true;
}

void PlayDriver::step(int count) {
    for (int i = 0; i < count; ++i) {
        manualClock.advanceMillis(kStep);
        poll();
        ingame->update(*game, kStep);
    }
}

// Asks `done` after each step, not before the first: a condition that already holds still costs
// one step and returns 1, and a limit of 0 returns -1 without asking.
int PlayDriver::stepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 1; i <= limit; ++i) {
        step();
        if (done()) {
            return i;
        }
    }
    return -1;
}

void PlayDriver::frame(int ms) {
    // The clock jumps the whole frame at once, so the steps below share one clock time and one
    // poll, unlike step(), which moves both for each 5 ms.
    manualClock.advanceMillis(ms);
    poll();
    const int steps = Marbolix::playSteps(ms, remainder);
    for (int i = 0; i < steps; ++i) {
        ingame->update(*game, kStep);
    }
}

void PlayDriver::away(int ms) {
    ingame->holdClock();
    manualClock.advanceMillis(ms);
}

void PlayDriver::render(int delta) {
    ingame->render(*game, delta);
}

void PlayDriver::holdKey(int keyCode) {
    platform::Input::pressKey(keyCode);
}

void PlayDriver::releaseKey(int keyCode) {
    platform::Input::releaseKey(keyCode);
}

void PlayDriver::moveMouse(int dx, int dy) {
    // From where the pointer is, or will be once the moves queued so far are seen; menus
    // may have moved it themselves since.
    if (!movedSincePoll) {
        pointerX = platform::Mouse::getX();
        pointerY = platform::Mouse::getY();
    }
    // Two calls of (10, 0) before a poll, from x 300, queue 310 and then 320, because the second
    // builds on the first.
    movePointerTo(pointerX + dx, pointerY + dy);
}

// In an 800 by 700 window the centred square has margins of 100 and 50, so the point (100, 50)
// becomes x 200 and y 600 - 50 + 50 = 600.
void PlayDriver::pointAt(int x, int y) {
    // The inverse of the screen space's centring, y turned to count up.
    movePointerTo(x + (window->getWidth() - 600) / 2, 600 - y + (window->getHeight() - 600) / 2);
}

void PlayDriver::holdButton(int button) {
    platform::Input::pressMouseButton(button);
}

void PlayDriver::releaseButton(int button) {
    platform::Input::releaseMouseButton(button);
}

void PlayDriver::click(int button) {
    platform::Input::pressMouseButton(button);
    platform::Input::releaseMouseButton(button);
}

void PlayDriver::usePad() {
    if (!pad) {
        pad = std::make_unique<platform::VirtualPad>(kPadAxes, kPadButtons);
    }
    // The pads are looked for afresh, so the new one is among them.
    platform::Controllers::destroy();
    MarbolixController::init();
    MarbolixController::setEnabled(true);
    // Follows init because setPad asks the controller which axes to set; a pad kept from an
    // earlier call is centred again.
    setPad(0.0F, 0.0F);
}

void PlayDriver::useKeyboard() {
    MarbolixController::setEnabled(false);
}

void PlayDriver::setPad(float x, float y) {
    if (!pad) {
        throw std::logic_error("setPad before usePad");
    }
    pad->setAxis(MarbolixController::getXAxisIndex(), x);
    pad->setAxis(MarbolixController::getYAxisIndex(), y);
}

void PlayDriver::holdPadButton(int button) {
    if (!pad) {
        throw std::logic_error("holdPadButton before usePad");
    }
    pad->setButton(button, true);
}

void PlayDriver::releasePadButton(int button) {
    // Does nothing without a pad, where holding a button throws.
    if (pad) {
        pad->setButton(button, false);
    }
}

Map* PlayDriver::level() const {
    return ingame->getMap();
}

Ball* PlayDriver::ball() const {
    const Map* played = ingame->getMap();
    return played != nullptr ? played->getBall() : nullptr;
}

std::int64_t PlayDriver::storedBest() const {
    return key.empty() ? 0 : Configuration::getBestTime(key);
}

const std::vector<int>& PlayDriver::screenChanges() const {
    return game->changes;
}

}  // namespace lumenfell::marbolix
