#pragma once

#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace lumenfell::util {

// The game's log: every line goes to standard error behind the date, and to the
// log file (bare) once one has been opened. Safe to call from any thread; each
// line is written whole and reaches the file before the call returns.
class Log {
public:
    Log() = delete;

    // Makes `stream` the log file: every later line also goes there. The log keeps
    // it open to the end of the process.
    static void setOutputStream(std::FILE* stream);
    // Opens (emptying) `file` and makes it the log file. Throws IoError when the
    // file cannot be opened, leaving the log as it was.
    static void setOutputFile(const std::filesystem::path& file);

    static void log(std::string_view message);
    static void log(const std::exception& failure);

    // The date as standard error shows it: "Mon Dec 21 10:41:06 UTC 2026".
    static std::string dateText(std::time_t when);

    // The failure's kind and message, then each nested cause, one a line.
    static std::string stackTrace(const std::exception& failure);
};

}  // namespace lumenfell::util
