/*
 * Checks how containers place their children and how a screen hands mouse, key and update events
 * down to them. Input is set through the static Input class, polled, and then delivered by
 * screen.update(), so a test has to keep that order before it looks at results. RecordingComponent
 * logs its hooks as strings, and take() empties the log, so an expectation covers just what
 * happened since the previous take(). The window behind ScreenFixture is never shown.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "glui/WidgetTestSupport.h"
#include "glui/components/Label.h"
#include "glui/components/Panel.h"
#include "glui/components/RelativeLayout.h"
#include "glui/components/Screen.h"
#include "platform/Input.h"
#include "platform/Keyboard.h"

namespace lumenfell::glui {
namespace {

using platform::Input;
using platform::Keyboard;
using test::RecordingComponent;
using test::RecordingListener;
using test::ScreenFixture;
using Events = std::vector<std::string>;

// Input is static and outlives a test, so it is reset on both sides: a key or button left down
// would otherwise reach the next test in the same process.
class ComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::reset();
        Input::poll();
    }
    void TearDown() override {
        Input::reset();
        Input::poll();
    }
};

TEST_F(ComponentsTest, LayoutsCountInwardFromTheAnchoredEdges) {
    ScreenFixture f;
    Panel panel(f.screen, 100, 70);
    RecordingComponent child(31, 20);
    struct Case {
        const RelativeLayout& layout;
        int x;
        int y;
        Point at;
    };
    // Right and bottom offsets are measured between the facing edges, so the child's own size
    // comes off too: x is 100 - 10 - 31 = 59 and y is 70 - 7 - 20 = 43. Centring halves in
    // integers, so a width of 31 counts as 15.
    const Case cases[] = {
        {RelativeLayout::TOP_LEFT, 10, 7, {10, 7}},
        {RelativeLayout::BOTTOM_LEFT, 10, 7, {10, 43}},
        {RelativeLayout::TOP_RIGHT, 10, 7, {59, 7}},
        {RelativeLayout::BOTTOM_RIGHT, 10, 7, {59, 43}},
        {RelativeLayout::CENTER, 0, 0, {35, 25}},   // 50 - 15, 35 - 10
        {RelativeLayout::CENTER, -5, 3, {30, 28}},  // shifted from the centred place
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.layout.getRelativeToTopLeft(panel, c.x, c.y, child), c.at)
            << c.layout.getType();
    }
    EXPECT_EQ(RelativeLayout::TOP_LEFT.getType(), 1);
    EXPECT_EQ(RelativeLayout::BOTTOM_LEFT.getType(), 2);
    EXPECT_EQ(RelativeLayout::TOP_RIGHT.getType(), 3);
    EXPECT_EQ(RelativeLayout::BOTTOM_RIGHT.getType(), 4);
    EXPECT_EQ(RelativeLayout::CENTER.getType(), 5);
    // Sizes are read afresh: a child that grows moves.
    child.resize(41, 30);
    // With the grown child, x is 100 - 10 - 41 = 49 and y is 70 - 7 - 30 = 33.
    EXPECT_EQ(RelativeLayout::BOTTOM_RIGHT.getRelativeToTopLeft(panel, 10, 7, child),
              Point(49, 33));
    EXPECT_EQ(RelativeLayout::CENTER.getRelativeToTopLeft(panel, 0, 0, child), Point(30, 20));
}

TEST_F(ComponentsTest, AddingSetsTheParentAndRemoveTakesTheFirstEntryOnly) {
    ScreenFixture f;
    Panel panel(f.screen, 200, 100);
    RecordingComponent a(10, 10);
    RecordingComponent b(10, 10);
    f.screen.add(panel, RelativeLayout::TOP_LEFT, 0, 0);
    panel.add(a, RelativeLayout::TOP_LEFT, 1, 1);
    panel.add(b, RelativeLayout::TOP_LEFT, 2, 2);
    // A second add of the same component is accepted and appends another record with its own
    // offsets.
    panel.add(a, RelativeLayout::TOP_LEFT, 3, 3);
    EXPECT_EQ(a.getParent(), &panel);
    EXPECT_EQ(&panel.getScreen(), &f.screen);
    EXPECT_EQ(&f.screen.getScreen(), &f.screen);
    EXPECT_EQ(&panel.getDefaultFont(), &f.font);
    // Takes out the record at (1, 1); the later one at (3, 3) stays behind b, so order is kept.
    panel.remove(a);
    ASSERT_EQ(panel.getComponents().size(), 2U);
    EXPECT_EQ(panel.getComponents()[0].component, &b);
    EXPECT_EQ(panel.getComponents()[1].component, &a);
    EXPECT_EQ(panel.getComponents()[1].x, 3);
    EXPECT_EQ(a.getParent(), &panel);  // not cleared
    // The two differ in layout and offsets and still compare equal, so equality must not be used
    // to tell two entries of one component apart.
    EXPECT_TRUE((Container::ComponentRecord{&a, &RelativeLayout::CENTER, 9, 9, nullptr} ==
                 panel.getComponents()[1]));
}

TEST_F(ComponentsTest, ListenersHearActivationsInOrder) {
    RecordingComponent c(10, 10);
    c.setActionName("go");
    RecordingListener first("1:");
    RecordingListener second("2:");
    c.addListener(first);
    c.addListener(second);
    // A listener added twice is told twice per activation, and removing it once takes away one of
    // the two entries.
    c.addListener(first);
    c.activate();
    EXPECT_EQ(first.activated, (Events{"1:go", "1:go"}));
    EXPECT_EQ(second.activated, (Events{"2:go"}));
    c.removeListener(first);
    c.activate();
    EXPECT_EQ(first.activated.size(), 3U);  // its second entry is still there
    EXPECT_EQ(second.activated.size(), 2U);
    EXPECT_FALSE(RecordingComponent(1, 1).getActionName().has_value());
}

TEST_F(ComponentsTest, MousePassReportsEnterPressReleaseAndExitWithInclusiveEdges) {
    ScreenFixture f;
    RecordingComponent c(100, 20);
    f.screen.add(c, RelativeLayout::TOP_LEFT, 50, 60);
    struct Step {
        int x;  // window pixels, y down
        int y;
        int button;  // -1 none, else pressed (+10: released)
        Events events;
    };
    const Step steps[] = {
        {49, 60, -1, {}},
        {50, 60, -1, {"entered"}},  // the left and top edges are inside
        {150, 80, -1, {}},          // so are the right and bottom ones
        {150, 80, 0, {"pressed 0"}},
        {140, 70, 2, {"pressed 2"}},
        {140, 70, 10, {"released 0"}},
        {151, 70, -1, {"exited"}},  // leaving clears button 2 without a release
        {140, 70, 12, {"entered"}},
        {140, 70, 1, {"pressed 1"}},
        {140, 70, 11, {"released 1"}},
    };
    // The pointer moves before the button changes, and one update delivers both, so a press lands
    // at the step's own position.
    for (const Step& s : steps) {
        f.mouseAt(s.x, s.y);
        if (s.button >= 10) {
            f.button(s.button - 10, false);
        } else if (s.button >= 0) {
            f.button(s.button, true);
        }
        f.screen.update(16);
        Events got = c.take();
        // The update hook runs in every pass here; dropping its entry leaves the mouse events to
        // compare.
        std::erase(got, "update 16");
        EXPECT_EQ(got, s.events) << s.x << ',' << s.y << ' ' << s.button;
    }
    // Back in with a button still held: a new press at once.
    f.mouseAt(0, 0);
    // The button goes down while the pointer is outside, so this update yields the exit alone and
    // the press waits for re-entry.
    f.button(0, true);
    f.screen.update(0);
    f.mouseAt(60, 65);
    f.screen.update(0);
    Events got = c.take();
    std::erase(got, "update 0");
    EXPECT_EQ(got, (Events{"exited", "entered", "pressed 0"}));
}

TEST_F(ComponentsTest, ScreenTurnsTheMouseYDownAndSkipsHiddenContainers) {
    ScreenFixture f;
    Panel panel(f.screen, 200, 200);
    RecordingComponent c(10, 10);
    f.screen.add(panel, RelativeLayout::TOP_LEFT, 0, 400);
    panel.add(c, RelativeLayout::TOP_LEFT, 0, 100);
    // 100 pixels above the bottom edge of a 600-pixel window is y 500.
    platform::Input::moveMouse(5, 100);
    // The child's top edge is at 400 + 100 = 500 in the window, so y 500 is just inside it.
    platform::Input::poll();
    f.screen.update(0);
    EXPECT_TRUE(c.isMouseOver());
    panel.setVisible(false);
    // The pointer has left the child, but the child keeps its stale hover state until the panel is
    // visible again and the next update reports the exit.
    f.mouseAt(300, 5);
    f.screen.update(0);
    EXPECT_TRUE(c.isMouseOver());  // a hidden container passes nothing on
    EXPECT_EQ(c.take(), (Events{"entered", "update 0"}));
    panel.setVisible(true);
    f.screen.update(0);
    EXPECT_FALSE(c.isMouseOver());
    EXPECT_EQ(c.take(), (Events{"exited", "update 0"}));
    // Hidden components are neither updated nor given the mouse.
    c.setVisible(false);
    f.mouseAt(5, 505);
    f.screen.update(0);
    EXPECT_TRUE(c.take().empty());
}

TEST_F(ComponentsTest, KeyEventsGoToTheFocusedComponentOrAreLost) {
    ScreenFixture f;
    RecordingComponent a(10, 10);
    RecordingComponent b(10, 10);
    f.screen.add(a, RelativeLayout::TOP_LEFT, 0, 0);
    f.screen.add(b, RelativeLayout::TOP_LEFT, 20, 0);
    // Press and release are queued together and then delivered by a single update.
    auto keys = [&] {
        Input::pressKey(Keyboard::KEY_A, u'a');
        Input::releaseKey(Keyboard::KEY_A);
        Input::poll();
        f.screen.update(0);
    };
    keys();  // nobody has focus: lost for good
    f.screen.setKeyFocus(&a);
    EXPECT_TRUE(a.hasKeyFocus());
    f.screen.update(0);
    // One update comes from keys() and one from the call above; the earlier key events were used
    // up and are not replayed once focus arrives.
    EXPECT_EQ(a.take(), (Events{"update 0", "update 0"}));
    keys();
    EXPECT_EQ(a.take(), (Events{"key 30 97", "up 30", "update 0"}));
    f.screen.setKeyFocus(&b);
    EXPECT_FALSE(a.hasKeyFocus());
    EXPECT_TRUE(b.hasKeyFocus());
    EXPECT_EQ(f.screen.getKeyFocus(), &b);
    // Empties b's log of earlier updates, so that what follows shows just the time since it was
    // hidden.
    b.take();
    b.setVisible(false);
    keys();  // a hidden focused component gets nothing either
    b.setVisible(true);
    f.screen.update(0);
    EXPECT_EQ(b.take(), (Events{"update 0"}));
    f.screen.clearKeyFocus();
    EXPECT_FALSE(b.hasKeyFocus());
    EXPECT_EQ(f.screen.getKeyFocus(), nullptr);
}

TEST_F(ComponentsTest, ScreenTakesTheWindowSizeOnceAndUpdatesChildrenInOrder) {
    ScreenFixture f(800, 500);
    EXPECT_EQ(f.screen.getWidth(), 800);
    EXPECT_EQ(f.screen.getHeight(), 500);
    // The screen copied its size when it was built, so a later window resize does not reach it.
    f.window.setWidth(1000);
    EXPECT_EQ(f.screen.getWidth(), 800);
    Panel panel(f.screen, 50, 50);
    RecordingComponent a(1, 1);
    RecordingComponent b(1, 1);
    f.screen.add(panel, RelativeLayout::TOP_LEFT, 0, 0);
    panel.add(a, RelativeLayout::TOP_LEFT, 0, 0);
    f.screen.add(b, RelativeLayout::TOP_LEFT, 0, 0);
    // Keeps the pointer off all the children, so no enter event mixes with the updates.
    f.mouseAt(700, 400);
    f.screen.update(7);
    EXPECT_EQ(a.take(), (Events{"update 7"}));
    EXPECT_EQ(b.take(), (Events{"update 7"}));
    // Hiding the screen itself stops updates for everything below it, nested children included.
    f.screen.setVisible(false);
    f.screen.update(7);
    EXPECT_TRUE(a.take().empty());
}

}  // namespace
}  // namespace lumenfell::glui
