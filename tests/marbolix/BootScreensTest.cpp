#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "marbolix/EmptyState.h"
#include "marbolix/MarbolixLoadingState.h"
#include "marbolix/MenuTestSupport.h"
#include "marbolix/SplashState.h"
#include "render/window/IdleWindowListener.h"
#include "render/window/LWJGLWindow.h"
#include "state/StateBasedGame.h"
#include "state/transitions/FadeInTransition.h"
#include "state/transitions/FadeOutTransition.h"

namespace lumenfell::marbolix {
namespace {

class BootScreens : public testing::Test {
protected:
    render::IdleWindowListener listener;
    render::LWJGLWindow window{"test", listener, 600, 600, false};
    test::RecordingGame game;
};

TEST_F(BootScreens, TheEmptyScreenMovesOnOnceMoreThan20msHavePassed) {
    EmptyState empty(window);
    empty.update(game, 20);
    EXPECT_TRUE(game.changes.empty()) << "20 - 20 = 0 is not below 0";
    empty.update(game, 1);
    EXPECT_EQ(game.changes, std::vector<int>{MarbolixLoadingState::ID});
    EXPECT_TRUE(game.whiteFades);
}

TEST_F(BootScreens, TheSplashRevealsHoldsCoversAndMovesOn) {
    SplashState splash(window);
    splash.enterState(game);
    // Steps of a quarter second, exact in binary.
    const auto step = [&] { splash.update(game, 250); };
    for (int i = 0; i < 4; ++i) {
        step();
    }
    EXPECT_EQ(splash.getRevealTop(), 1.0F);
    EXPECT_EQ(splash.getRevealBottom(), 0.0F) << "the lower part waits for the update after";
    for (int i = 0; i < 4; ++i) {
        step();
    }
    EXPECT_EQ(splash.getRevealBottom(), 1.0F);
    // Held: 250 ms counted with the last reveal, then 1500 ms exactly still holds.
    for (int i = 0; i < 5; ++i) {
        step();
    }
    EXPECT_EQ(splash.getCover(), 0.0F);
    step();
    EXPECT_EQ(splash.getCover(), 0.25F);
    step();
    step();
    EXPECT_TRUE(game.changes.empty());
    step();
    EXPECT_EQ(splash.getCover(), 1.0F);
    EXPECT_EQ(game.changes, std::vector<int>{2});
    EXPECT_TRUE(game.whiteFades);
}

TEST_F(BootScreens, OneLongSplashUpdateRevealsTheTopOnly) {
    SplashState splash(window);
    splash.enterState(game);
    splash.update(game, 5000);
    EXPECT_EQ(splash.getRevealTop(), 1.0F);
    EXPECT_EQ(splash.getRevealBottom(), 0.0F);
    splash.update(game, 100);
    EXPECT_FLOAT_EQ(splash.getRevealBottom(), 0.1F);
}

TEST(LoadingBar, FillIsTheLoadedShareOf396) {
    struct Case {
        int left, total;
        float width;
    };
    for (const Case& c : {Case{0, 0, 0.0F}, Case{5, 5, 0.0F}, Case{4, 5, 79.2F}, Case{1, 4, 297.0F},
                          Case{0, 5, 396.0F}}) {
        EXPECT_FLOAT_EQ(MarbolixLoadingState::fillWidth(c.left, c.total), c.width)
            << c.left << " left of " << c.total;
    }
}

}  // namespace
}  // namespace lumenfell::marbolix
