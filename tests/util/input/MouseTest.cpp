/*
 * Tests the two mouse implementations behind the shared Mouse interface: one fed by listener
 * events from a component, the other reading platform::Input. Mouse::init chooses between them and
 * replaces the current mouse, which then has to remove its listeners. They treat movement
 * differently: the component mouse keeps only the step of the last event, the other adds up
 * everything since the last read.
 */
#include "util/input/Mouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Component.h"
#include "platform/Input.h"
#include "util/input/AWTMouse.h"
#include "util/input/LWJGLMouse.h"

namespace lumenfell::util {
namespace {

// A component 400 pixels high that delivers whatever the test hands it.
class FakeComponent : public platform::Component {
public:
    // The height turns y around: an event at y 300 reads as 400 - 300 = 100 from the bottom.
    int getHeight() const override { return 400; }
    // Only the listener's address is kept, so a mouse has to deregister before it goes away. The
    // tests declare the component first, so it outlives a local mouse.
    void addMouseListener(platform::ComponentMouseListener& l) override { mouse.push_back(&l); }
    // Clears the whole list whichever listener is named, which is enough with one mouse per
    // component.
    void removeMouseListener(platform::ComponentMouseListener&) override { mouse.clear(); }
    void addMouseMotionListener(platform::ComponentMouseMotionListener& l) override {
        motion.push_back(&l);
    }
    void removeMouseMotionListener(platform::ComponentMouseMotionListener&) override {
        motion.clear();
    }

    bool move(int x, int y, bool drag = false) {
        platform::ComponentMouseEvent event{x, y, 0, false};
        for (auto* listener : motion) {
            drag ? listener->mouseDragged(event) : listener->mouseMoved(event);
        }
        // Listeners get the event by reference, so a mark they set on it is visible here.
        return event.consumed;
    }
    void button(int number, bool down) {
        platform::ComponentMouseEvent event{0, 0, number, false};
        for (auto* listener : mouse) {
            down ? listener->mousePressed(event) : listener->mouseReleased(event);
        }
    }

    std::vector<platform::ComponentMouseListener*> mouse;
    std::vector<platform::ComponentMouseMotionListener*> motion;
};

TEST(AWTMouse, MovementIsTheLastEventsAndReadingTakesItAway) {
    FakeComponent component;
    AWTMouse mouse(component);
    EXPECT_TRUE(component.move(100, 300));  // consumed
    EXPECT_EQ(mouse.getDX(), 0);            // nothing seen before it
    EXPECT_EQ(mouse.getX(), 100);
    EXPECT_EQ(mouse.getY(), 100);    // y up from the bottom edge
    component.move(105, 297, true);  // 5 right, 3 up
    EXPECT_EQ(mouse.getDX(), 5);
    // The movement in y is still there after reading x, so each axis is cleared by its own read.
    EXPECT_EQ(mouse.getDY(), 3);
    EXPECT_EQ(mouse.getDX(), 0);
    EXPECT_EQ(mouse.getDY(), 0);
    component.move(106, 297);
    component.move(110, 290);  // each event replaces the last
    // Measured from the event before, 110 - 106 = 4 and 297 - 290 = 7; the unread step of 1 from
    // 105 to 106 is lost.
    EXPECT_EQ(mouse.getDX(), 4);
    EXPECT_EQ(mouse.getDY(), 7);
}

TEST(AWTMouse, ComponentButtonsOneToThreeAreButtonsZeroToTwo) {
    FakeComponent component;
    AWTMouse mouse(component);
    component.button(1, true);
    component.button(3, true);
    // Numbers are shifted down by one, so 4 would be flag 3 and 0 would be flag -1. Both must be
    // ignored.
    component.button(4, true);  // no flag for it
    component.button(0, true);
    EXPECT_TRUE(mouse.isButtonDown(Mouse::BUTTON0));
    EXPECT_FALSE(mouse.isButtonDown(Mouse::BUTTON1));
    EXPECT_TRUE(mouse.isButtonDown(Mouse::BUTTON2));
    EXPECT_FALSE(mouse.isButtonDown(3));
    component.button(1, false);
    EXPECT_FALSE(mouse.isButtonDown(Mouse::BUTTON0));
}

TEST(Mouse, InitChoosesTheImplementation) {
    FakeComponent component;
    Mouse::init(component);
    EXPECT_NE(dynamic_cast<AWTMouse*>(Mouse::get()), nullptr);
    EXPECT_EQ(component.motion.size(), 1U);
    // Also needed because the component is local: the shared mouse must not stay attached to it
    // after the test.
    Mouse::init();
    EXPECT_TRUE(component.motion.empty());  // the replaced mouse let go
    ASSERT_NE(dynamic_cast<LWJGLMouse*>(Mouse::get()), nullptr);

    platform::Input::reset();
    platform::Input::moveMouse(10, 20);
    platform::Input::pressMouseButton(1);
    platform::Input::poll();
    // Both reads throw away the movement so far, which makes (10, 20) the starting point for the
    // sums below.
    Mouse::get()->getDX();
    Mouse::get()->getDY();
    platform::Input::moveMouse(11, 18);
    platform::Input::poll();
    platform::Input::moveMouse(13, 16);
    platform::Input::poll();
    EXPECT_EQ(Mouse::get()->getX(), 13);
    EXPECT_EQ(Mouse::get()->getY(), 16);
    EXPECT_EQ(Mouse::get()->getDX(), 3);  // everything since the last read
    // The steps add up over two polls, -2 and -2, and y is passed on without being turned around.
    EXPECT_EQ(Mouse::get()->getDY(), -4);
    EXPECT_EQ(Mouse::get()->getDX(), 0);
    EXPECT_TRUE(Mouse::get()->isButtonDown(1));
    // Lets go of the button still held, as Input is shared with later tests.
    platform::Input::reset();
}

}  // namespace
}  // namespace lumenfell::util
