/*
 * Checks that the settings hub leads to the right screens by mouse and by keys. SettingsStateTest
 * enters the hub before each test, and the recorded screen changes and sounds show what each input
 * did.
 */
#include "marbolix/screens/SettingsState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marbolix/screens/ScreenTestSupport.h"
#include "platform/Keyboard.h"

namespace lumenfell::marbolix {
namespace {

using platform::Keyboard;

class SettingsStateTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        hub.init(game);
        hub.enterState(game);
    }
    SettingsState hub{window.get()};
};

TEST_F(SettingsStateTest, EachChoiceLeadsToItsScreenWithTheSelectSound) {
    struct Case {
        float x, y;
        int screen;
    };
    const Case cases[] = {{300, 565, 2}, {300, 165, 22}, {300, 260, 23}, {300, 345, 21}};
    for (const Case& c : cases) {
        game.changes.clear();
        // Drops sounds left from the previous round, so the list holds just this choice's hover
        // and select.
        takeSounds();
        choose(hub, c.x, c.y, 2);  // any button chooses here
        EXPECT_EQ(game.changes, std::vector<int>{c.screen}) << c.y;
        EXPECT_EQ(takeSounds(), (std::vector<std::string>{"over", "select"})) << c.y;
    }
    EXPECT_TRUE(game.whiteFades);
}

TEST_F(SettingsStateTest, KeysWalkDisplayAudioControlsBackAndAPressOnNothingDoesNothing) {
    pointAway();
    click(hub);
    tap(hub, Keyboard::KEY_RETURN);
    EXPECT_TRUE(game.changes.empty());
    EXPECT_TRUE(takeSounds().empty());
    std::vector<int> walked;
    for (int i = 0; i < 5; ++i) {
        tap(hub, Keyboard::KEY_DOWN);
        walked.push_back(hub.getPage().getSelected());
    }
    // Back has code 1 but comes last in the walk, after 2, 3 and 4; the fifth Down wraps to 2, so
    // the Up below lands on Back, which leads to screen 2.
    EXPECT_EQ(walked, (std::vector<int>{2, 3, 4, 1, 2}));
    tap(hub, Keyboard::KEY_UP);
    tap(hub, Keyboard::KEY_SPACE);
    EXPECT_EQ(game.changes, std::vector<int>{2});
}

}  // namespace
}  // namespace lumenfell::marbolix
