/*
 * Steps a loading screen one update at a time and checks which queued item it loads, when it
 * reports completion and where failures go. Items and client write to the fixture's one event
 * list, and step() empties it before each update, so a result shows a single update's work. The
 * screen works one item behind the queue: an update loads the item taken earlier and takes the
 * next.
 */
#include "state/loading/LoadingGameState.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/window/IdleWindowListener.h"
#include "render/window/LWJGLWindow.h"
#include "state/StateBasedGame.h"
#include "state/loading/LoadingList.h"

namespace lumenfell::state {
namespace {

using Events = std::vector<std::string>;

// A queued resource that writes down its load, and fails the way it is told to.
class Item : public Loadable {
public:
    enum class Outcome { Loads, IoFailure, OtherFailure };

    Item(std::string name, Events& events, Outcome outcome = Outcome::Loads)
        : name_(std::move(name)), events_(events), outcome_(outcome) {}

    void load() override {
        // Recorded before any throw, so a failed attempt shows up in the events as well.
        events_.push_back("load " + name_);
        if (outcome_ == Outcome::IoFailure) {
            // The loading screen catches this type and hands it to the client; the logic_error
            // below is left to travel on.
            throw util::IoError("Unable to read " + name_);
        }
        if (outcome_ == Outcome::OtherFailure) {
            throw std::logic_error("broken " + name_);
        }
    }
    std::string getMessage() const override { return name_; }

private:
    std::string name_;
    Events& events_;
    Outcome outcome_;
};

class Client : public LoadingClient {
public:
    explicit Client(Events& events) : events_(events) {}
    void loadingFailed(Loadable& item, const util::IoError& failure) override {
        events_.push_back("failed " + item.getMessage() + ": " + failure.what());
    }
    void loadingCompleted() override { events_.push_back("completed"); }

private:
    Events& events_;
};

class LoadingGameStateTest : public testing::Test {
protected:
    // The queue is static and outlives each test, so it is emptied on both sides to keep one
    // test's items and total from reaching the next.
    LoadingGameStateTest() { LoadingList::clear(); }
    ~LoadingGameStateTest() override { LoadingList::clear(); }

    // Runs one update and answers what it did.
    Events step() {
        events.clear();
        screen.update(game, 16);
        return events;
    }

    Events events;
    render::IdleWindowListener listener;
    render::LWJGLWindow window{"test", listener, 600, 600, false};
    StateBasedGame game;
    Client client{events};
    LoadingGameState screen{window, client};
};

TEST_F(LoadingGameStateTest, OneItemAnUpdateThenCompletionOneUpdateLater) {
    Item a("res/a.tga", events), b("res/b.ogg", events), c("res/c.tga", events);
    for (Item* item : {&a, &b, &c}) {
        LoadingList::addLoadable(item);
    }
    // The first update only takes an item; update k + 1 loads item k.
    EXPECT_EQ(step(), Events{});
    // One of the three items is already taken but not yet loaded, so it no longer counts as left.
    EXPECT_EQ(LoadingList::getLeft(), 2);
    EXPECT_EQ(step(), Events{"load res/a.tga"});
    EXPECT_EQ(step(), Events{"load res/b.ogg"});
    EXPECT_EQ(LoadingList::getLeft(), 0) << "the queue is empty one update before the last load";
    EXPECT_EQ(step(), Events{"load res/c.tga"});
    EXPECT_EQ(step(), Events{"completed"});
    EXPECT_EQ(step(), Events{"completed"}) << "until the screen changes, it reports again";
}

TEST_F(LoadingGameStateTest, AnEmptyQueueCompletesAtTheSecondUpdate) {
    // With nothing queued, the first update still only tries to take an item; completion is
    // reported by the next one, as after a last load.
    EXPECT_EQ(step(), Events{});
    EXPECT_EQ(step(), Events{"completed"});
}

TEST_F(LoadingGameStateTest, AnItemThatCannotBeReadGoesToTheClientAndIsSkipped) {
    Item a("res/a.tga", events, Item::Outcome::IoFailure), b("res/b.ogg", events);
    LoadingList::addLoadable(&a);
    LoadingList::addLoadable(&b);
    step();
    // The load and the report to the client fall in the same update, which also takes b, so the
    // failure costs no extra step.
    EXPECT_EQ(step(), (Events{"load res/a.tga", "failed res/a.tga: Unable to read res/a.tga"}));
    EXPECT_EQ(step(), Events{"load res/b.ogg"});
    EXPECT_EQ(step(), Events{"completed"});
}

TEST_F(LoadingGameStateTest, OtherFailuresPassToTheCaller) {
    Item a("res/a.tga", events, Item::Outcome::OtherFailure);
    LoadingList::addLoadable(&a);
    // Takes the item without loading it, so the throw can only come from the update below.
    step();
    EXPECT_THROW(screen.update(game, 16), std::logic_error);
    EXPECT_EQ(events, Events{"load res/a.tga"}) << "the client hears nothing of it";
}

}  // namespace
}  // namespace lumenfell::state
