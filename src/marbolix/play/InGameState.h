#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "marbolix/MouseOverArea.h"
#include "marbolix/MouseOverGroup.h"
#include "marbolix/play/BoardLighting.h"
#include "render/util/Color.h"
#include "state/GameState.h"

namespace lumenfell::glui {
class BitmapFont;
}

namespace lumenfell::render {
class LWJGLWindow;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

class GlobalEmitter;
class Map;

// The play screen: one level from the start banner to its result. The board sways under
// the start banner until a click or confirm press, settles level, and is then live: the
// mouse, the cursor keys or a pad lean it, the timer runs and beeps towards the target,
// and the level is stepped. Escape, the right button or the confirm press pause it; a
// ball that has finished falling restarts the level from a fresh copy; taking every ball
// out through an exit completes it and keeps a better time as the level's best.
class InGameState final : public state::GameState {
public:
    static constexpr int ID = 1;
    // The largest angle of the board either way, degrees.
    static constexpr int LIMIT = 20;

    // What the screen is showing.
    enum class Phase { StartBanner, Settling, Live, Paused, Complete };

    explicit InGameState(render::LWJGLWindow& window);
    ~InGameState() override;
    InGameState(const InGameState&) = delete;
    InGameState& operator=(const InGameState&) = delete;

    // The menu images, the particle hub, the target beep, the camera and the lights.
    void init(state::StateBasedGame& game) override;
    // The same for play with no window: nothing drawn, a hub that is only stepped, and
    // the given beep (none plays nothing).
    void initHeadless(sound::Sound* targetBeep = nullptr);
    void reinit(state::StateBasedGame& /*game*/) override {}
    void render(state::StateBasedGame& game, int delta) override;
    // One play step of `delta` ms.
    void update(state::StateBasedGame& game, int delta) override;
    // Reads the control settings and plays a fresh copy of the level.
    void enterState(state::StateBasedGame& game) override;
    void leaveState(state::StateBasedGame& /*game*/) override {}

    // The level to play at the next entry, and the key its best time is kept under. The
    // template must outlive its play (the level store keeps every one for good).
    void setMap(const std::string& key, const Map& level);
    // Starts the level afresh from the template at the start banner; the game may be
    // null.
    void reset(state::StateBasedGame* game);
    // Ends the level with its result, keeping a better time as the best.
    void completeLevel();
    // Settles the board at once and draws no overlay from then on.
    void startLevel();
    // The game loop gave play no step this frame (the window lost the focus or was
    // hidden): time until the next step is time away and never reaches the timer.
    void holdClock() { clockHeld = true; }

    // The pause menu (or the result banner's restart option when `complete`).
    void renderPause(bool complete);
    void updatePause(int delta, bool complete);

    float getRX() const { return rx; }
    float getRY() const { return ry; }
    // The copy being played; none before the first level.
    Map* getMap() const { return map.get(); }
    Phase getPhase() const;
    std::int64_t getCurrentTime() const { return currentTime; }
    std::int64_t getBestTime() const { return bestTime; }
    std::int64_t getTargetTime() const { return targetTime; }
    const std::string& getTitle() const { return title; }
    const std::string& getSecondLine() const { return secondLine; }
    const std::string& getInstruction() const { return instruction; }
    // The option under the pointer or the pad's selection: 0 continue, 1 restart, 2 quit,
    // -1 none.
    int getSelected() const { return selected; }
    bool isTooSlow() const { return tooSlow; }
    bool hasReflections() const { return reflections; }
    GlobalEmitter& getEmitter() { return *emitter; }
    // The hover value of a pause option, 0 to 0.25.
    float getOptionValue(int option) const;

    // Whole seconds (at least two digits) and tenths, truncated: 12 399 ms is "12.3".
    // The text stays valid until the next call.
    const std::string& timeToString(std::int64_t ms);

    // The level drawn in play's passes, under the current camera and board turn: the
    // floors, the items mirrored in the floor when `mirrored`, the items, then the
    // floors' second pass. Leaves the colour white.
    static void renderLevel(Map& level, int delta, bool mirrored);

private:
    void prepare(std::unique_ptr<GlobalEmitter> hub, sound::Sound* targetBeep);
    void configureLighting();
    void renderBoard(int delta);
    void renderOverlay();
    // The text over its shadow, 3 to the right and 3 lower.
    void drawShadowed(glui::BitmapFont& font, int x, int y, std::string_view text,
                      const render::Color& colour);
    static void renderRectangle(float x, float y, float w, float h);
    // A click or confirm press while the board is not live.
    void controlPressed(state::StateBasedGame* game);
    void pause();
    // The timer, the level's step and the input: the step while the board is live.
    void updateLive(state::StateBasedGame* game, int delta, std::int64_t elapsed);
    void leanBoard(int delta);

    render::LWJGLWindow& window;
    std::unique_ptr<Map> map;
    float rx = 0.0F;
    float ry = 0.0F;
    BoardLighting lighting;
    render::Texture* paused = nullptr;
    std::array<render::Texture*, 3> options{};
    std::array<std::unique_ptr<MouseOverArea>, 3> boxes;
    MouseOverGroup group{"pause"};
    int selected = -1;
    bool starting = true;
    bool entering = false;
    float jiggle = 0.0F;
    float startCounter = 0.0F;
    float stopCounter = 0.0F;
    bool completing = false;
    std::string title;
    std::string secondLine;
    std::string instruction;
    bool exitBeep = false;
    std::int64_t currentTime = 0;
    std::int64_t bestTime = 0;
    std::int64_t targetTime = 0;
    std::string mapName;
    float sense = 0.5F;
    std::unique_ptr<GlobalEmitter> emitter;
    bool movingBoard = false;
    bool dragToMove = true;
    bool autoCentre = true;
    const Map* selectedMap = nullptr;
    bool tooSlow = false;
    sound::Sound* timegoneSound = nullptr;
    int blipsLeft = 4;
    int noMove = 0;
    bool moved = false;
    std::int64_t lastIndependentTime = 0;
    bool reflections = true;
    int runningSlow = 0;
    int lastMouseEvent = 0;
    render::Color gray{0.0F, 0.0F, 0.0F, 0.3F};
    render::Color redWarning{1.0F, 0.4F, 0.4F, 1.0F};
    std::string sbuffer;
    bool gui = true;
    std::array<std::string, 4000> times;
    bool clockHeld = false;
};

}  // namespace lumenfell::marbolix
