/*
 * Checks the order in which a state machine calls its screens and transition effects, by having
 * both write into one shared list of strings. The fixture tests register recording screens,
 * initialise the game at a code and step it with frame(), which empties the list first, so each
 * expectation covers exactly one update and one render. The effects count drawn frames instead of
 * time, which fixes the frame in which a screen change must happen. The last two tests build their
 * own game, because they need one with no window set or not yet initialised.
 */
#include "state/StateBasedGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/window/IdleWindowListener.h"
#include "render/window/LWJGLWindow.h"
#include "state/transitions/FadeInTransition.h"
#include "state/transitions/FadeOutTransition.h"
#include "state/transitions/NullTransition.h"

namespace lumenfell::state {
namespace {

using Events = std::vector<std::string>;

// A screen that writes down what the machine asks of it.
class RecordingState : public GameState {
public:
    RecordingState(std::string name, Events& events) : name_(std::move(name)), events_(events) {}

    void init(StateBasedGame&) override { record("init"); }
    void reinit(StateBasedGame&) override { record("reinit"); }
    void render(StateBasedGame&, int) override { record("render"); }
    void update(StateBasedGame& game, int) override {
        record("update");
        if (onUpdate) {
            // The action is moved out and the member emptied before the call, so it runs once and
            // may itself set a new onUpdate. A moved-from std::function has an unspecified value,
            // hence the explicit nullptr.
            auto action = std::move(onUpdate);
            onUpdate = nullptr;
            action(game);
        }
    }
    void enterState(StateBasedGame&) override { record("enter"); }
    void leaveState(StateBasedGame&) override { record("leave"); }

    // Run once, from the next update.
    std::function<void(StateBasedGame&)> onUpdate;

private:
    void record(const std::string& what) { events_.push_back(name_ + "." + what); }

    std::string name_;
    Events& events_;
};

// An effect that completes after a given number of drawn frames.
class CountedTransition : public Transition {
public:
    CountedTransition(std::string name, int frames, Events& events)
        : name_(std::move(name)), frames_(frames), events_(events) {}

    void init() override {
        // Refilling the count here lets the same effect run again from the start. With 3 frames,
        // complete() turns true after the third render.
        left_ = frames_;
        events_.push_back(name_ + ".init");
    }
    void render(render::LWJGLWindow&, std::int64_t delta) override {
        --left_;
        // The delta goes into the entry so a test can see that the frame's own time step reaches
        // the effect.
        events_.push_back(name_ + ".render " + std::to_string(delta));
    }
    bool complete() const override { return left_ <= 0; }

private:
    std::string name_;
    int frames_;
    // Zero means complete() already answers true before init(), so an effect that was never
    // started holds nothing up.
    int left_ = 0;
    Events& events_;
};

class StateBasedGameTest : public testing::Test {
protected:
    StateBasedGameTest() { game.setWindow(&window); }

    // One frame as the window drives it: update, then render. Answers what happened.
    Events frame(int delta = 16) {
        // Dropping earlier entries also removes what init() or a direct changeToState() wrote, so
        // a test must check those before its next frame.
        events.clear();
        game.update(delta);
        game.render(delta);
        return events;
    }

    // Declared ahead of the screens because they keep a reference to it; members are built in this
    // order and destroyed in reverse.
    Events events;
    render::IdleWindowListener listener;
    render::LWJGLWindow window{"test", listener, 600, 600, false};
    StateBasedGame game;
    RecordingState a{"a", events};
    RecordingState b{"b", events};
    RecordingState c{"c", events};
};

// The start screen goes through the same steps as a change: init() leaves the current code at 0,
// the first render enters the screen without drawing it, and updates stay held back for one more
// frame.
TEST_F(StateBasedGameTest, FirstScreenIsEnteredDuringTheFirstDrawingAndUpdatedInTheThird) {
    game.addState(10, a);
    game.addState(2, b);
    game.init(10);
    EXPECT_EQ(events, (Events{"b.init", "a.init"}));  // registry order: by code
    EXPECT_EQ(game.getCurrentState(), 0);

    EXPECT_EQ(frame(), (Events{"a.enter"}));
    EXPECT_EQ(game.getCurrentState(), 10);
    EXPECT_EQ(frame(), (Events{"a.render"}));
    EXPECT_EQ(frame(), (Events{"a.update", "a.render"}));
}

TEST_F(StateBasedGameTest, ChangeDrawsTheOutEffectOverTheOldScreenThenTheInEffectOverTheNew) {
    game.addState(1, a);
    game.addState(2, b);
    game.init(1);
    frame();
    frame();
    // The change is asked for inside an update, so the render of that same frame already draws the
    // out effect.
    a.onUpdate = [this](StateBasedGame& g) {
        g.changeToState(2, std::make_unique<CountedTransition>("out", 3, events),
                        std::make_unique<CountedTransition>("in", 2, events));
    };

    EXPECT_EQ(frame(20), (Events{"a.update", "out.init", "in.init", "a.render", "out.render 20"}));
    // There is no a.update here: while an effect runs, the screen is drawn but not updated.
    EXPECT_EQ(frame(30), (Events{"a.render", "out.render 30"}));
    // The old screen is left and the new one entered once the out effect completes; the
    // in effect waits for the next frame.
    EXPECT_EQ(frame(), (Events{"a.render", "out.render 16", "a.leave", "b.enter"}));
    EXPECT_EQ(game.getCurrentState(), 2);
    EXPECT_EQ(frame(), (Events{"b.render", "in.render 16"}));
    // The in effect's count goes from 1 to 0 in this render, after this frame's update was held
    // back, so b gets its first update one frame later.
    EXPECT_EQ(frame(), (Events{"b.render", "in.render 16"}));
    EXPECT_EQ(frame(), (Events{"b.update", "b.render"}));
}

TEST_F(StateBasedGameTest, ChangeDuringTheFadeInFadesTheNewScreenOutAgain) {
    game.addState(1, a);
    game.addState(2, b);
    game.addState(3, c);
    game.init(1);
    frame();
    game.changeToState(2, std::make_unique<CountedTransition>("out", 1, events),
                       std::make_unique<CountedTransition>("in", 3, events));
    // An out effect of one frame completes in this render, so a is left and b entered here.
    frame();
    EXPECT_EQ(frame(), (Events{"b.render", "in.render 16"}));

    events.clear();
    game.changeToState(3, std::make_unique<CountedTransition>("out2", 2, events),
                       std::make_unique<CountedTransition>("in2", 1, events));
    // Both effects are initialised inside changeToState() itself, before another frame runs.
    EXPECT_EQ(events, (Events{"out2.init", "in2.init"}));
    // The first in effect still had 2 of its 3 frames to go, but it is dropped and not drawn
    // again; the new out effect starts over b.
    EXPECT_EQ(frame(), (Events{"b.render", "out2.render 16"}));
    EXPECT_EQ(frame(), (Events{"b.render", "out2.render 16", "b.leave", "c.enter"}));
    EXPECT_EQ(frame(), (Events{"c.render", "in2.render 16"}));
    EXPECT_EQ(frame(), (Events{"c.update", "c.render"}));
}

TEST_F(StateBasedGameTest, PendingChangeIsReplacedByALaterOne) {
    game.addState(1, a);
    game.addState(2, b);
    game.addState(3, c);
    game.init(1);
    frame();
    game.changeToState(2, std::make_unique<CountedTransition>("out", 5, events),
                       std::make_unique<CountedTransition>("in", 1, events));
    frame();
    // One of the 5 out frames has been drawn by now. This change names no effects, so the next
    // render completes it at once: a is left for c, b is never entered and the old out effect
    // draws no more.
    game.changeToState(3);
    EXPECT_EQ(frame(), (Events{"a.render", "a.leave", "c.enter"}));
    EXPECT_EQ(game.getCurrentState(), 3);
}

// Neither init() nor reinit() reaches a, which shows that the registry holds one screen per code
// and not a list of them.
TEST_F(StateBasedGameTest, ScreenRegisteredUnderATakenCodeReplacesTheEarlierOne) {
    game.addState(1, a);
    game.addState(1, b);
    game.init(1);
    EXPECT_EQ(events, (Events{"b.init"}));
    EXPECT_EQ(frame(), (Events{"b.enter"}));
    events.clear();
    game.reinit();
    EXPECT_EQ(events, (Events{"b.reinit"}));
}

TEST_F(StateBasedGameTest, ResetStatesForgetsTheRegistryAndTheCurrentScreen) {
    game.addState(1, a);
    game.init(1);
    frame();
    frame();
    game.resetStates();
    EXPECT_EQ(game.getCurrentState(), 1);  // the code stays
    // The remembered code is not enough to go back: the change looks the code up in the registry,
    // which is now empty.
    EXPECT_THROW(game.changeToState(1), std::runtime_error);
    game.addState(2, b);  // allowed again
    game.init(2);
    // Had the reset kept the old screen, this frame would also draw a and record a.leave before
    // b.enter.
    EXPECT_EQ(frame(), (Events{"b.enter"}));  // no screen to leave
}

TEST_F(StateBasedGameTest, SharedFadesAreBlackAndStartComplete) {
    EXPECT_TRUE(FadeOutTransition::INSTANCE.complete());
    FadeOutTransition out;
    EXPECT_TRUE(out.complete());  // nothing to run before init
    // init() is what loads the starting value, 350 for the out fade and 250 for the in fade; until
    // then a fade counts as complete.
    out.init();
    EXPECT_EQ(out.getValue(), 350);
    FadeInTransition in;
    in.init();
    EXPECT_EQ(in.getValue(), 250);
    EXPECT_TRUE(NullTransition::INSTANCE.complete());
}

// One row of the misuse table: the name labels a failed check, act must throw in its last step,
// and message is the exact text expected.
struct Misuse {
    const char* name;
    std::function<void(StateBasedGame&, GameState&)> act;
    const char* message;
};

TEST(StateBasedGameErrors, EachMisuseFailsWithItsMessage) {
    render::IdleWindowListener listener;
    render::LWJGLWindow window{"test", listener, 600, 600, false};
    Events events;
    RecordingState screen{"s", events};
    const Misuse misuses[] = {
        {"addState after init",
         [&](StateBasedGame& g, GameState& s) {
             // The window has to be set first, or init() would fail with the window message and
             // hide the one under test.
             g.setWindow(&window);
             g.addState(1, s);
             g.init(1);
             g.addState(2, s);
         },
         "States can only be added before initialisation"},
        {"init before setWindow", [](StateBasedGame& g, GameState&) { g.init(1); },
         "The rendering window must be set first, see StateBasedGame.setWindow()"},
        {"init twice",
         [&](StateBasedGame& g, GameState& s) {
             g.setWindow(&window);
             g.addState(1, s);
             g.init(1);
             g.init(1);
         },
         "Initialisation should only be called once"},
        {"unregistered code",
         [&](StateBasedGame& g, GameState& s) {
             // No window or init() is needed here, since changeToState() checks the code against
             // the registry on its own.
             g.addState(1, s);
             g.changeToState(-42);
         },
         "No game state registered against the code: -42"},
        {"start at an unregistered code",
         [&](StateBasedGame& g, GameState&) {
             g.setWindow(&window);
             g.init(7);
         },
         "No game state registered against the code: 7"},
        {"render before init", [](StateBasedGame& g, GameState&) { g.render(16); },
         "Render may not be called before init()"},
        {"update before init", [](StateBasedGame& g, GameState&) { g.update(16); },
         "Update may not be called before init()"},
    };
    for (const Misuse& misuse : misuses) {
        // Each row gets a fresh game, so a window, screen or init() from one row cannot change the
        // outcome of the next.
        StateBasedGame game;
        try {
            misuse.act(game, screen);
            // This failure is not fatal, so the remaining rows still run. An exception of another
            // type is not caught here and ends the test.
            ADD_FAILURE() << misuse.name << ": no failure";
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), misuse.message) << misuse.name;
        }
    }
}

// A pending change makes update() return before it checks for init(); without the changeToState()
// call the same update throws, as the table above shows.
TEST(StateBasedGameErrors, UpdateDuringAnEffectDoesNothingEvenBeforeInit) {
    Events events;
    RecordingState screen{"s", events};
    StateBasedGame game;
    game.addState(1, screen);
    game.changeToState(1);
    EXPECT_NO_THROW(game.update(16));
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace lumenfell::state
