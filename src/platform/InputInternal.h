#pragma once

// Shared between the platform's own files: how a poll hands what happened to the
// keyboard, mouse, pad and window state. Not for use outside src/platform/.

#include <cstdint>

struct SDL_Window;

namespace lumenfell::platform::internal {

void keyboardBeginPoll();
void keyboardKey(int key, bool down, char16_t character);
// Attaches typed text to the press just before it, or queues it as a press of no key.
void keyboardText(char16_t character);
void keyboardReset();

void mouseBeginPoll();
// y counts up from the bottom edge.
void mouseMovedTo(int x, int y);
void mouseMovedBy(int dx, int dy, int windowWidth, int windowHeight);
void mouseButton(int button, bool down);
void mouseWheel(int amount);
void mouseReset();

void controllersPoll();
// The joystick's own axis behind axis `axis` of a pad of `axes` axes: the first two
// change places, so that axis 1 leans sideways and axis 0 forwards.
int joystickAxisSource(int axis, int axes);

void windowCloseRequested();
// A scripted focus change; true hands the focus back to what the window system says.
void windowFocusScripted(bool focused);
// Reads the window's flags after the events of a poll.
void windowRefreshFlags();
// The size of the window's drawing area, 0 by 0 without a display.
void windowSize(int& width, int& height);
bool windowExists();
// The display's window, or nullptr.
SDL_Window* displayWindow();

}  // namespace lumenfell::platform::internal
