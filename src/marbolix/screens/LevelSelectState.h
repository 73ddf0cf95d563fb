#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marbolix/MouseOverArea.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/play/BoardLighting.h"
#include "marbolix/screens/ScreenForm.h"
#include "state/GameState.h"

namespace lumenfell::render {
class LWJGLWindow;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::marbolix {

class InGameState;
class Map;

// Level select: the triangle of levels in eleven rows (one cell at the top, one more in
// each row down to nine, then eight and seven), the four bonus cells beside the top that
// show at 20, 30, 40 and 50 stars, the star count, and the ball chooser below the grid.
// A cell is chosen with the mouse, the cursor keys or a pad; an open level goes to the
// play screen. Every entry brings the cells up to date and slides across, one at a time,
// the banners of the rewards that the stars earned since the last visit; no input is read
// while a banner waits or shows.
//
// Built once with the play screen; the selection and the rewards already given persist
// from one visit to the next.
class LevelSelectState final : public state::GameState {
public:
    static constexpr int ID = 8;
    static constexpr int ROWS = 11;
    // The ball types the chooser offers.
    static constexpr int kBalls = 7;
    // Cells are kept by place in a table of this size each way.
    static constexpr int kTableSize = 20;
    // What the Back button answers as the screen's `selected`.
    static constexpr int kBackSelected = 1;
    static constexpr int kBallSelected = -1;
    // Every ordinary and bonus level on target: the ring of stars turns.
    static constexpr int kAllStars = 64;

    // The cells in row y.
    static constexpr int rowWidth(int y) { return y < 9 ? y + 1 : (y == 9 ? 8 : 7); }

    // One cell: its place, its level's key, its bonus key (bonus cells only) and what the
    // level store said of it at the last refresh.
    struct MapToken {
        MapToken(int x, int y, std::string name, std::optional<std::string> prop)
            : x(x), y(y), name(std::move(name)), prop(std::move(prop)) {}

        int x;
        int y;
        std::string name;
        std::optional<std::string> prop;
        bool exists = false;
        // Both false while the level is locked.
        bool complete = false;
        bool accesible = false;
        bool ontarget = false;
    };

    // A banner that slides in from the right, rests, slides out to the left and then
    // gives its reward (if any) and has the screen refresh.
    class Event {
    public:
        enum class State { IN = 1, SHOW = 2, OUT = 3 };
        static constexpr int kViewPause = 3500;

        Event(LevelSelectState& owner, int target, std::string line1, std::string line2,
              render::Texture* icon, std::function<void()> reward = {});

        int getTarget() const { return target; }
        // Off to the right of the display again, sliding in.
        void reset();
        // One frame of the slide; true once, in the frame it has slid out.
        bool update(int delta);
        void render() const;
        // The reward: a ball type made available, or nothing.
        void action();

        const std::string& getLine1() const { return line1; }
        const std::string& getLine2() const { return line2; }
        render::Texture* getIcon() const { return tex; }
        float getOffset() const { return offset; }
        State getState() const { return state; }
        int getTimer() const { return timer; }

    private:
        LevelSelectState* owner;
        std::string line1;
        std::string line2;
        render::Texture* tex;
        float offset = 0.0F;
        int timer = 0;
        State state = State::IN;
        int viewPause = kViewPause;
        int target;
        std::function<void()> reward;
    };

    LevelSelectState(InGameState& ingame, render::LWJGLWindow& window);
    ~LevelSelectState() override;
    LevelSelectState(const LevelSelectState&) = delete;
    LevelSelectState& operator=(const LevelSelectState&) = delete;

    // The pictures, the cells, the Back button, the ball slots and the reward banners.
    // Needs the level store and the ball types ready.
    void init(state::StateBasedGame& game) override;
    void reinit(state::StateBasedGame& game) override;
    void render(state::StateBasedGame& game, int delta) override;
    void update(state::StateBasedGame& game, int delta) override;
    // Brings everything up to date with the level store and queues the rewards due.
    void enterState(state::StateBasedGame& game) override;
    void leaveState(state::StateBasedGame& game) override;

    // Refreshes the cells, the star count and the ball chooser from the stores and queues
    // the banners that `stars` has earned.
    void regen(int stars);
    int getStarCount() const { return starCount; }

    // What the last refresh found at a place; false where no cell stands.
    bool exists(int x, int y) const;
    bool complete(int x, int y) const;
    bool onTarget(int x, int y) const;
    // Open to play: by the unlocking rules, or for every level once the chord was held.
    bool accessible(int x, int y) const;

    // A banner for the bonus level at (x, y) whose secret entrance was found.
    std::unique_ptr<Event> createLevelEvent(int x, int y);

    // State shown on the screen, for tests.
    int getSelectedX() const { return selectedx; }
    int getSelectedY() const { return selectedy; }
    const Map* getSelectedMap() const { return selectedMap; }
    const std::string& getSelectedMapFile() const { return selectedMapFile; }
    bool isSelectedByController() const { return selectedSetByController; }
    int getSelected() const { return selected; }
    int getSelectedBall() const { return selectedBall; }
    int getBallInUse() const { return ballInUse; }
    bool isBallAvailable(int i) const { return availableBalls.at(static_cast<std::size_t>(i)); }
    float getBallSelectGUIValue() const { return ballSelectGUIValue; }
    bool isBlastOn() const { return blastOn; }
    bool isBonusShown(int x, int y) const;
    int getLastStarCount() const { return lastStarCount; }
    // The banner showing (none: null) and those waiting, first to show first.
    const Event* getCurrentEvent() const { return currentEvent.event; }
    std::vector<const Event*> getQueuedEvents() const;
    // The info bar as the last frame drew it: no title line when none showed.
    const std::string* getMainText() const { return maintext; }
    const char* getHintText() const { return text; }
    bool isAvailable() const { return available; }
    float getRingAngle() const { return count; }
    const MapToken* getToken(int x, int y) const;
    MouseOverArea& getBackArea();
    MouseOverArea& getBallArea(int i) { return *ballAreas.at(static_cast<std::size_t>(i)); }

private:
    // The bonus cells beside the top, in the order of their keys ("hidden1" on) and of
    // their entrance banners.
    struct BonusPlace {
        int x;
        int y;
    };
    static constexpr std::array<BonusPlace, 4> kBonusPlaces{{{3, 0}, {3, 1}, {4, 1}, {4, 2}}};

    // A banner waiting or showing; an entrance banner is owned by its place in the queue.
    struct Queued {
        Event* event = nullptr;
        std::unique_ptr<Event> owned;
    };

    void addCircle(int x, int y, std::optional<std::string> prop);
    void readRewardMemory();
    // The bonus levels' first state, the lights, the ball slots and the reward banners.
    void initRewards();
    // Moves the banner showing on, or brings on the next one waiting: true while a banner
    // holds the screen.
    bool updateBanners(int delta);
    void hover(int delta);
    void moveByControls();
    void hoverCells();
    bool checkForFirstPress();
    void selectBackToMenu();
    void selectMap(state::StateBasedGame& game);
    void chooseBall();
    void queueRewards(int stars);
    void queueEntrances();
    // Writes the reward memory once no banner is left to give its reward.
    void storeRewardMemoryWhenSettled();

    void renderRing();
    void renderBallSlots();
    void renderBallPreviews(int delta);
    void drawLevelIcon(int x, int y);
    void renderInfoBar(int b);
    void renderStarCounter();

    MapToken* token(int x, int y) const;
    bool isSelected(int x, int y) const { return x == selectedx && y == selectedy; }

    BoardLighting lighting;

    render::LWJGLWindow& window;
    // The drawing mode, the shadowed texts, the Back button and the screen changes.
    ScreenForm form;
    render::Texture* title = nullptr;
    render::Texture* level = nullptr;
    render::Texture* star = nullptr;
    MenuChoice* backArea = nullptr;
    int selected = 0;

    // The hit circles in order of creation (the grid row by row, then the bonus cells),
    // each with its cell.
    struct Cell {
        Circle circle;
        MapToken* token;
    };
    std::vector<Cell> circles;

    int selectedx = -1;
    int selectedy = -1;
    const Map* selectedMap = nullptr;
    std::optional<std::string> selectedProp;
    InGameState& ingame;
    std::string selectedMapFile;
    bool selectedSetByController = false;

    // The info bar, filled while the selected cell is drawn.
    const std::string* maintext = nullptr;
    const Map* map = nullptr;
    const char* text = nullptr;
    bool available = false;

    bool blastOn = false;
    std::array<std::array<std::unique_ptr<MapToken>, kTableSize>, kTableSize> tokens;
    int starCount = 0;
    std::string starCountMessage;
    // By bonus place: shown for its stars at the last refresh, and open to play.
    std::array<bool, kBonusPlaces.size()> hasEnoughStars{};
    std::array<bool, kBonusPlaces.size()> opened{};

    render::Texture* box = nullptr;
    float ballRot = 0.0F;
    std::array<std::unique_ptr<MouseOverArea>, kBalls> ballAreas;
    int selectedBall = -1;
    int lastSelectedBall = -1;
    float ballSelectGUIValue = 0.0F;
    int ballInUse = 3;
    std::array<bool, kBalls> availableBalls{};

    int lastStarCount = 0;
    std::deque<Queued> events;
    Queued currentEvent;
    render::Texture* levelIcon = nullptr;
    // The ten reward banners in the order they are checked.
    std::vector<std::unique_ptr<Event>> preDef;

    float count = 0.0F;
};

}  // namespace lumenfell::marbolix
