#pragma once

namespace lumenfell::platform {
class Controller;
}

namespace lumenfell::marbolix {

// The board's input from a game pad, or from the cursor keys standing in for one: two
// axes that lean the board, four direction presses and one button. Keyboard mode reads
// the cursor keys, Return and Space; pad mode the first pad with an axis, its axes scaled
// by the largest deflections seen so far. Every read uses the state of the last poll, so
// reads within one frame agree.
class MarbolixController {
public:
    MarbolixController() = delete;

    // Finds the pad and restores the pad settings; once, at start-up.
    static void init();
    // Every member back to its value before init, and no pad (tests).
    static void reset();

    static bool isWorking() { return works; }
    // Pad mode on or off; keyboard mode becomes the opposite.
    static void setEnabled(bool enabled);
    // Keyboard mode, or pad mode with a working pad.
    static bool isEnabled();
    static bool isKeyboard() { return keyboard; }
    static void setXAxisIndex(int index) { xIndex = index; }
    static void setYAxisIndex(int index) { yIndex = index; }
    static int getXAxisIndex() { return xIndex; }
    static int getYAxisIndex() { return yIndex; }
    // -1 to 1: negative is Left (x) or Up (y).
    static float getXAxis();
    static float getYAxis();
    // True once for each press of that direction.
    static bool leftPressed();
    static bool rightPressed();
    static bool upPressed();
    static bool downPressed();
    // True once for each press of the button.
    static bool buttonPressed();
    // The pad has shown an intermediate deflection, so it is an analogue stick.
    static bool isAnalgoue();
    // The first axis other than `skip` pushed beyond 0.7 either way, or -1.
    static int checkForAxisActivity(int skip);

private:
    static float readAxis(int index, float& positive, float& negative, int lowKey, int highKey);
    static bool keyPress(bool& latch, int key);
    static bool axisPress(bool& latch, bool passes);

    static inline bool enabled = false;
    static inline bool works = false;
    static inline platform::Controller* controller = nullptr;
    static inline bool buttonLatch = false;
    static inline int xIndex = 1;
    static inline int yIndex = 0;
    static inline bool analogue = false;
    static inline bool up = false;
    static inline bool down = false;
    static inline bool left = false;
    static inline bool right = false;
    static inline float posX = 0.0F;
    static inline float negX = 0.0F;
    static inline float posY = 0.0F;
    static inline float negY = 0.0F;
    static inline bool keyboard = false;
};

}  // namespace lumenfell::marbolix
