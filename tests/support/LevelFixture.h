/*
 * Lets tests build a level in code and play it without a window. A test adds floors, balls and
 * other items through the fixture, calls create() once, then advances time with step(), steps() or
 * stepUntil(). The level owns what is added, and the fixture hands back references for the test to
 * check. The two test elements stand in for real items and record the contacts reported to them.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/geom/AABox.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/Body.h"
#include "marbolix/play/Ball.h"
#include "support/TempDir.h"

namespace lumenfell::test {

// A plain wall: a static body on a box that answers every contact as told and
// remembers each one.
class TestWall : public marbolix::MapElement {
public:
    TestWall(float x, float y, float width, float height, bool passThrough = false)
        : box(x, y, width, height), body(box), pass(passThrough) {}

    marbolix::Body* getBody() override { return &body; }
    marbolix::Shape* getShape() override { return &box; }
    void createImpl() override { ++created; }
    void destroy() override { ++destroyed; }
    void renderImpl(int, bool) override {}
    void renderOtherImpl(int, bool) override {}
    void update(marbolix::GlobalEmitter&, int, float, float) override { ++updates; }
    // The contact is stored before onHit runs, so the callback already finds it in hits. pass is
    // read after the callback, so a callback that changes it also changes the answer to this
    // contact.
    bool hit(marbolix::Ball* ball, float depth) override {
        hits.push_back({ball, depth});
        if (onHit) {
            onHit(ball);
        }
        return pass;
    }
    // The copy takes over the box and pass only: it starts with no hits, zero counts and no onHit
    // callback.
    std::unique_ptr<marbolix::MapElement> copy(marbolix::Map&) const override {
        return std::make_unique<TestWall>(box.getX(), box.getY(), box.getWidth(), box.getHeight(),
                                          pass);
    }
    float lift() const { return zoffset; }

    struct Hit {
        marbolix::Ball* ball;
        float depth;
    };
    // Declared before body, because body is built from it and members are initialised in
    // declaration order.
    marbolix::AABox box;
    marbolix::Body body;
    bool pass;
    std::vector<Hit> hits;
    std::function<void(marbolix::Ball*)> onHit;
    int created = 0;
    int destroyed = 0;
    int updates = 0;
};

// An element without a body: the level tests it against the balls after each step.
class TestCollider : public marbolix::MapElement {
public:
    TestCollider(float x, float y, float width, float height) : box(x, y, width, height) {}

    marbolix::Body* getBody() override { return nullptr; }
    marbolix::Shape* getShape() override { return &box; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int, bool) override {}
    void renderOtherImpl(int, bool) override {}
    void update(marbolix::GlobalEmitter&, int, float, float) override {}
    bool hit(marbolix::Ball* ball, float depth) override {
        depths.push_back(depth);
        lastBall = ball;
        return false;
    }
    std::unique_ptr<marbolix::MapElement> copy(marbolix::Map&) const override {
        return std::make_unique<TestCollider>(box.getX(), box.getY(), box.getWidth(),
                                              box.getHeight());
    }

    marbolix::AABox box;
    std::vector<float> depths;
    marbolix::Ball* lastBall = nullptr;
};

// A level built in code, stepped with no window at the play step of 5 ms.
class LevelFixture {
public:
    static constexpr int kStep = 5;

    LevelFixture() : level(std::make_unique<marbolix::Map>(0, 0)), hub(nullptr) {
        marbolix::Configuration::openAt(settings.path());
        marbolix::Ball::initTypes();
        // The fixed seed gives each fixture the same start for the balls' random draws.
        marbolix::Ball::seedRandom(1);
    }

    // A plain marble slab (x, y is its corner of least x and y).
    marbolix::Floor& floor(float x, float y, float width, float height,
                           std::optional<std::string> id = std::nullopt,
                           std::optional<std::string> data = std::nullopt) {
        // With an id and no data, the id serves as the data too.
        auto made = std::make_unique<marbolix::Floor>(
            id, x, y, width, height, 0.4F, marbolix::FloorStyle::marble(), data ? data : id);
        auto& added = level->addFloor(std::move(made));
        return *added.asFloor();
    }

    marbolix::Ball& ball(float x, float y) {
        return *level->addItem(std::make_unique<marbolix::Ball>(*level, x, y)).asBall();
    }

    template <typename T, typename... Args>
    T& item(Args&&... args) {
        // The cast is unchecked and relies on addItem giving back the element just passed in.
        return static_cast<T&>(level->addItem(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // Creates the level, as play does before the first step.
    void create() { level->create(); }

    // The level moves first and the hub after it, both by the same 5 ms.
    void step(float rx = 0.0F, float ry = 0.0F) {
        level->update(hub, kStep, rx, ry);
        hub.update(kStep);
    }
    void steps(int count, float rx = 0.0F, float ry = 0.0F) {
        for (int i = 0; i < count; ++i) {
            step(rx, ry);
        }
    }
    // Steps until `done` holds, at most `limit` steps; the steps taken.
    int stepUntil(const std::function<bool()>& done, int limit, float rx = 0.0F, float ry = 0.0F) {
        // done is asked only after a step, so one step runs even if it already holds. If it first
        // holds after the third step, the result is 3, or 15 ms of play; a limit of 0 gives -1
        // without stepping.
        for (int i = 1; i <= limit; ++i) {
            step(rx, ry);
            if (done()) {
                return i;
            }
        }
        return -1;
    }

    // Declared first so that it is destroyed last: the settings folder outlives the level and the
    // hub.
    TempDir settings;
    std::unique_ptr<marbolix::Map> level;
    marbolix::GlobalEmitter hub;
};

}  // namespace lumenfell::test
