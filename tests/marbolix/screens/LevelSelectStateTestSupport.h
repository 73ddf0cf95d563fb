#pragma once

#include <memory>
#include <string>

#include <GL/gl.h>

#include "marbolix/Configuration.h"
#include "marbolix/Marbolix.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/InGameState.h"
#include "marbolix/screens/LevelSelectState.h"
#include "marbolix/screens/ScreenTestSupport.h"
#include "platform/Display.h"

namespace lumenfell::test {

// Level select over a full grid of small level templates ("Level x-y", target 20 s,
// version 1) for the 60 ordinary and the 4 bonus places, with the ball types loaded, on
// a 600 by 600 display. Settings start empty: only the first level is open and no ball
// but the standard one is available.
class LevelSelectTest : public ScreenTest {
protected:
    using LevelSelectState = marbolix::LevelSelectState;
    using MapStore = marbolix::MapStore;

    void SetUp() override {
        ScreenTest::SetUp();
        savedMode = platform::Display::getDisplayMode();
        platform::Display::setDisplayMode(platform::DisplayMode::window(600, 600));
        if (marbolix::Ball::model == nullptr) {
            marbolix::Ball::init();
        }
        MapStore::clear();
        forEachPlace([](int x, int y) { put(x, y); });
        screen = make(window.get());
        enter();
    }

    void TearDown() override {
        screen.reset();
        MapStore::clear();
        if (savedMode.width > 0 && savedMode.height > 0) {
            platform::Display::setDisplayMode(savedMode);
        }
        ScreenTest::TearDown();
    }

    // A screen as the game builds it: constructed, then its init once.
    std::unique_ptr<LevelSelectState> make(render::LWJGLWindow& on) {
        auto made = std::make_unique<LevelSelectState>(ingame, on);
        made->init(game);
        return made;
    }

    // Every grid place row by row, then the four bonus places.
    template <typename F>
    static void forEachPlace(F f) {
        for (int y = 0; y < LevelSelectState::ROWS; ++y) {
            for (int x = 0; x < LevelSelectState::rowWidth(y); ++x) {
                f(x, y);
            }
        }
        for (const auto& [x, y] : {std::pair{3, 0}, {3, 1}, {4, 1}, {4, 2}}) {
            f(x, y);
        }
    }

    static std::string nameOf(int x, int y) {
        return "Level " + std::to_string(x) + "-" + std::to_string(y);
    }
    static void put(int x, int y) {
        auto level = std::make_unique<marbolix::Map>(x, y);
        level->setName(nameOf(x, y));
        level->setTargetTime(20.0F);
        level->setVersion(1);
        MapStore::putMap(MapStore::getMapName(x, y), std::move(level));
    }
    // A best time within the 20 s target (a star), or outside it.
    static void finish(int x, int y, std::int64_t ms = 15000) {
        marbolix::Configuration::setBestTime(MapStore::getMapName(x, y), ms);
    }
    static void finishLate(int x, int y) { finish(x, y, 25000); }
    // Stars on the first `count` places in the order above.
    static void earnStars(int count) {
        forEachPlace([&count](int x, int y) {
            if (count > 0) {
                finish(x, y);
                --count;
            }
        });
    }

    // The middle of a cell's hit circle in the 600 by 600 screen space.
    struct Point {
        float x;
        float y;
    };
    static Point centre(int x, int y) {
        return {static_cast<float>(64 * x + 332 - LevelSelectState::rowWidth(y) * 32),
                static_cast<float>(32 * y + 102)};
    }
    // The middle of ball slot i, and of Back.
    static Point slot(int i) { return {static_cast<float>(65 * i + 105), 500.0F}; }
    static constexpr Point kBack{300.0F, 555.0F};

    void enter() { screen->enterState(game); }
    void frame(int delta = 10) { screen->update(game, delta); }
    void draw(int delta = 10) { screen->render(game, delta); }
    // A frame as the game draws it, in the game's perspective (the ball previews show),
    // over a cleared sky-blue window; the projection is given back afterwards.
    void drawFrame(int delta = 10) {
        glClearColor(0.25F, 0.45F, 0.8F, 1.0F);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        marbolix::Marbolix::configureDisplay(600, 600);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        draw(delta);
        glDisable(GL_CULL_FACE);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void hover(Point p) {
        pointAt(p.x, p.y);
        frame();
    }
    void hoverCell(int x, int y) { hover(centre(x, y)); }
    void press(int key) { tap(*screen, key); }
    // Runs every banner waiting or showing to its end.
    void settle() {
        for (int i = 0; i < 200 && banners(); ++i) {
            frame(1000);
        }
        ASSERT_FALSE(banners());
    }
    bool banners() const {
        return screen->getCurrentEvent() != nullptr || !screen->getQueuedEvents().empty();
    }
    bool selectedIs(int x, int y) const {
        return screen->getSelectedX() == x && screen->getSelectedY() == y;
    }

    marbolix::InGameState ingame{window.get()};
    std::unique_ptr<LevelSelectState> screen;

private:
    platform::DisplayMode savedMode;
};

}  // namespace lumenfell::test
