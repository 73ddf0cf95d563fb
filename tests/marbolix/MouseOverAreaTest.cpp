/*
 * Checks how a screen area decides that it is hovered: the mouse's window position is mapped into
 * a centred 600 by 600 space and compared with the area's edges, and the answer raises or lowers a
 * highlight value over time. The tests place the mouse with moveMouse, which also polls, and then
 * call considerMouse with the elapsed milliseconds. The input state is static and outlives a test,
 * so the fixture resets it before and after.
 */
#include "marbolix/MouseOverArea.h"

#include <gtest/gtest.h>

#include "marbolix/MenuTestSupport.h"
#include "platform/Input.h"

namespace lumenfell::marbolix {
namespace {

using test::moveMouse;
using test::SizedWindow;

class MouseOverAreaTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Input::reset(); }
    void TearDown() override { platform::Input::reset(); }
};

TEST_F(MouseOverAreaTest, MapsTheMouseIntoTheCentredScreenSpaceWithIntegerHalves) {
    struct Case {
        int width;
        int height;
        int mouseX;  // window pixels, y up
        int mouseY;
        float screenX;  // where that lands in the 600 by 600 space, y down
        float screenY;
    };
    // The offset (size - 600) / 2 comes off the mouse position before y is flipped. At 603 by 603
    // it is 1, so mouse (10, 600) gives x = 10 - 1 = 9 and y = 600 - (600 - 1) = 1.
    const Case cases[] = {
        {600, 600, 0, 600, 0, 0},
        {600, 600, 250, 100, 250, 500},
        {700, 700, 50, 650, 0, 0},  // 50 in from the left and the bottom
        {700, 700, 650, 50, 600, 600},
        {601, 601, 10, 600, 10, 0},   // an odd pixel more: the halves truncate to 0
        {603, 603, 10, 600, 9, 1},    // two more: 1
        {1000, 800, 200, 700, 0, 0},  // offsets 200 and 100 differ
        {500, 500, 0, 500, 50, 50},   // a smaller window: -50
        {499, 499, 0, 499, 50, 51},   // -101 / 2 truncates toward zero to -50
    };
    for (const Case& c : cases) {
        SizedWindow window(c.width, c.height);
        // An area of one point: only the mapped point is inside it.
        MouseOverArea area(window.get(), c.screenX, c.screenY, 0, 0);
        moveMouse(c.mouseX, c.mouseY);
        EXPECT_TRUE(area.considerMouse(0)) << c.width << 'x' << c.height;
        EXPECT_TRUE(area.isMouseSelected());
        // Edges count as inside, so an area of size zero holds one point and a mapping that is one
        // pixel off fails here.
        moveMouse(c.mouseX + 1, c.mouseY);
        EXPECT_FALSE(area.considerMouse(0)) << c.width << 'x' << c.height;
        moveMouse(c.mouseX, c.mouseY + 1);
        EXPECT_FALSE(area.considerMouse(0)) << c.width << 'x' << c.height;
        EXPECT_FALSE(area.isMouseSelected());
    }
}

TEST_F(MouseOverAreaTest, AllFourEdgesBelongToTheArea) {
    SizedWindow window(600, 600);
    MouseOverArea area(window.get(), 100, 200, 50, 20);
    struct Case {
        int x;  // screen space, y down
        int y;
        bool inside;
    };
    const Case cases[] = {
        {100, 200, true}, {150, 220, true},  {100, 220, true},  {150, 200, true},  {125, 210, true},
        {99, 210, false}, {151, 210, false}, {125, 199, false}, {125, 221, false},
    };
    for (const Case& c : cases) {
        moveMouse(c.x, 600 - c.y);
        EXPECT_EQ(area.considerMouse(0), c.inside) << c.x << ',' << c.y;
    }
}

TEST_F(MouseOverAreaTest, HighlightRampsToAQuarterAndBackToZero) {
    SizedWindow window(800, 800);
    MouseOverArea area(window.get(), 0, 0, 100, 100);
    EXPECT_EQ(area.getValue(), 0.0F);
    moveMouse(150, 650);  // (50, 50) of the screen space
    // The value climbs by 0.0045 a millisecond: 55 ms give 0.2475, and one more would give 0.252,
    // which is cut to 0.25.
    EXPECT_TRUE(area.considerMouse(55));
    EXPECT_FLOAT_EQ(area.getValue(), 0.2475F);
    EXPECT_TRUE(area.considerMouse(1));
    EXPECT_EQ(area.getValue(), 0.25F);  // 56 ms reach the ceiling
    EXPECT_TRUE(area.considerMouse(1000));
    EXPECT_EQ(area.getValue(), 0.25F);

    moveMouse(0, 0);
    // It falls at the same rate, so 10 ms take off 0.045; the next 100 ms would take 0.45 and stop
    // at zero.
    EXPECT_FALSE(area.considerMouse(10));
    EXPECT_FLOAT_EQ(area.getValue(), 0.205F);
    EXPECT_FALSE(area.considerMouse(100));
    EXPECT_EQ(area.getValue(), 0.0F);
    EXPECT_FALSE(area.considerMouse(5));
    EXPECT_EQ(area.getValue(), 0.0F);

    area.on(20);
    EXPECT_FLOAT_EQ(area.getValue(), 0.09F);
    area.off(10);
    EXPECT_FLOAT_EQ(area.getValue(), 0.045F);
    area.clear();
    EXPECT_EQ(area.getValue(), 0.0F);
}

TEST_F(MouseOverAreaTest, CursorSelectionCountsAsHoveredWithoutTheMouse) {
    SizedWindow window(600, 600);
    MouseOverArea area(window.get(), 0, 0, 100, 100);
    moveMouse(500, 100);
    area.setCursorSelect(true);
    EXPECT_TRUE(area.considerMouse(20));
    // considerMouse answers for the mouse or the cursor mark, isMouseSelected for the mouse alone.
    EXPECT_FALSE(area.isMouseSelected());
    EXPECT_FLOAT_EQ(area.getValue(), 0.09F);
    area.setCursorSelect(false);
    EXPECT_FALSE(area.considerMouse(20));
    EXPECT_EQ(area.getValue(), 0.0F);
}

}  // namespace
}  // namespace lumenfell::marbolix
