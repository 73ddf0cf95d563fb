#pragma once

namespace lumenfell::util {

// Exit codes: a normal quit (Quit, closing the window) and every fatal end.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitFatal = 1;

// Ends the process at once. Everything worth keeping is already on disk: the log
// is written line by line and the settings file after every change.
[[noreturn]] void exitProcess(int code);

}  // namespace lumenfell::util
