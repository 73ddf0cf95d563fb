#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "marbolix/play/InGameState.h"
#include "platform/Clock.h"
#include "render/window/IdleWindowListener.h"
#include "render/window/LWJGLWindow.h"

namespace lumenfell::platform {
class VirtualPad;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

class Ball;
class Map;

// Plays levels through the real play screen with no one at the controls and, unless
// asked to draw, no window: the clock is a manual one that only the driver moves, the
// input is the platform's scripted keyboard and mouse and a pad made in software, and
// each step is one fixed 5 ms step of the play screen, as the game loop runs it. Tests,
// benchmarks and the proofs that levels can be finished all play through it.
//
// The clock, the input, the pad state and the settings are the process's own, so one
// driver runs at a time. The settings go wherever Configuration points (tests point it
// at a folder of their own first).
class PlayDriver {
public:
    static constexpr int kStep = 5;

    struct Options {
        // Draws through the screen's own set-up: needs a current GL context and the
        // shared fonts (SharedUI::init).
        bool drawn = false;
        int width = 600;
        int height = 600;
        // The target beep of a headless screen; none plays nothing.
        sound::Sound* targetBeep = nullptr;
    };

    // Keyboard mode, no pad, no level yet.
    PlayDriver();
    explicit PlayDriver(const Options& options);
    ~PlayDriver();
    PlayDriver(const PlayDriver&) = delete;
    PlayDriver& operator=(const PlayDriver&) = delete;

    // Keeps the template in the level store under `key` (replacing any there), so its
    // best time is stored as the game stores it, and enters the play screen with it.
    void play(std::unique_ptr<Map> level, const std::string& key);
    // A template already in the level store; std::invalid_argument when there is none.
    void play(const std::string& key);
    // Enters the play screen again, as level select does after choosing the level.
    void enter();

    // One play step per count: the clock moves 5 ms, the input is polled, the screen
    // steps.
    void step(int count = 1);
    // Steps until `done` holds, at most `limit` steps: the steps taken, or -1.
    int stepUntil(const std::function<bool()>& done, int limit);
    // A frame of `ms` as the game loop runs play: the clock moves, the input is polled
    // once, then the fixed steps the frame is due (at most six, the rest carried or
    // dropped).
    void frame(int ms);
    // The window without the focus for `ms`: the game loop gives play no step.
    void away(int ms);
    // Draws one frame (a drawn driver only).
    void render(int delta = 16);

    // Keys, held from the next step until released (game key codes).
    void holdKey(int key);
    void releaseKey(int key);
    // Mouse movement seen at the next step, in window pixels with y up, as the input
    // layer counts it.
    void moveMouse(int dx, int dy);
    // The pointer over a point of the 600 by 600 screen space (y down) from the next step.
    void pointAt(int x, int y);
    // Buttons: 0 left, 1 right, 2 middle. A click is a press and a release in one poll.
    void holdButton(int button);
    void releaseButton(int button);
    void click(int button);
    // Pad mode on a software pad, the board's axes at rest; keyboard mode again.
    void usePad();
    void useKeyboard();
    // The pad's sideways and forward axes, -1 to 1, from the next step.
    void setPad(float x, float y);
    void holdPadButton(int button = 0);
    void releasePadButton(int button = 0);

    InGameState& screen() { return *ingame; }
    // The copy being played and its last ball; none before the first level.
    Map* level() const;
    Ball* ball() const;
    InGameState::Phase phase() const { return ingame->getPhase(); }
    // The level timer, and the best time stored for the level being played (0: none).
    std::int64_t time() const { return ingame->getCurrentTime(); }
    std::int64_t storedBest() const;
    // The screens the play screen asked to change to, in order.
    const std::vector<int>& screenChanges() const;
    platform::ManualClock& clock() { return manualClock; }
    render::LWJGLWindow& getWindow() { return *window; }

private:
    class Game;

    void poll();
    void movePointerTo(int x, int y);

    platform::ManualClock manualClock{10'000};
    platform::ScopedClock clockGuard{manualClock};
    render::IdleWindowListener listener;
    std::unique_ptr<render::LWJGLWindow> window;
    std::unique_ptr<Game> game;
    std::unique_ptr<InGameState> ingame;
    std::unique_ptr<platform::VirtualPad> pad;
    std::string key;
    bool movedSincePoll = false;
    int pointerX = 0;
    int pointerY = 0;
    int remainder = 0;
};

}  // namespace lumenfell::marbolix
