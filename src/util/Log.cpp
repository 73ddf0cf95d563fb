/*
 * Writes each log line to standard error and, once one is set, to a log file. Both log overloads
 * end in writeLine; the one for exceptions first has appendTrace turn the failure and its nested
 * causes into text. One mutex guards the shared file pointer and keeps a line's two writes
 * together, so a change of file cannot fall between them.
 */
#include "util/Log.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <typeinfo>

#include "platform/Calendar.h"
#include "platform/TypeNames.h"
#include "util/Errors.h"

namespace lumenfell::util {

namespace {

std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}

// Returned by reference so that setOutputStream can replace the pointer; logMutex must be held
// while it is used.
std::FILE*& logFile() {
    static std::FILE* file = nullptr;
    return file;
}

void writeWhole(std::FILE* out, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fflush(out);
}

void writeLine(const std::string& text) {
    const std::string line = text + "\n";
    // Both texts are built before the lock is taken, so other threads wait only for the writing.
    const std::string stamped = Log::dateText(std::time(nullptr)) + ": " + line;
    const std::lock_guard lock(logMutex());
    writeWhole(stderr, stamped);
    if (std::FILE* file = logFile()) {
        writeWhole(file, line);
    }
}

void appendTrace(std::string& out, const std::exception& failure) {
    out += platform::readableTypeName(typeid(failure));
    const std::string message = failure.what();
    if (!message.empty()) {
        out += ": ";
        out += message;
    }
    try {
        // Does nothing when the failure carries no cause, which ends the recursion; otherwise the
        // cause is thrown, caught just below and appended in turn.
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
        out += "\nCaused by: ";
        appendTrace(out, cause);
    } catch (...) {
        // A cause that is not a std::exception has no message to read, so the chain stops here.
        out += "\nCaused by: unknown failure";
    }
}

}  // namespace

void Log::setOutputStream(std::FILE* stream) {
    const std::lock_guard lock(logMutex());
    // The log owns its stream: the earlier one is closed here, so its supplier must not use it
    // afterwards. A null stream ends file logging.
    if (logFile() != nullptr) {
        std::fclose(logFile());
    }
    logFile() = stream;
}

void Log::setOutputFile(const std::filesystem::path& file) {
    // Opened before the current stream is touched, so a failure throws with the old file still in
    // use.
    std::FILE* opened = std::fopen(file.c_str(), "w");
    if (opened == nullptr) {
        throw IoError("Unable to open " + file.string() + ": " + std::strerror(errno));
    }
    setOutputStream(opened);
}

void Log::log(std::string_view message) {
    writeLine(std::string(message));
}

void Log::log(const std::exception& failure) {
    writeLine(stackTrace(failure));
}

std::string Log::stackTrace(const std::exception& failure) {
    std::string out;
    appendTrace(out, failure);
    return out;
}

std::string Log::dateText(std::time_t when) {
    // Fixed tables keep the names English, where strftime would follow the current locale.
    static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed",
                                                         "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm local = platform::localTime(when);
    std::array<char, 16> zone{};
    std::strftime(zone.data(), zone.size(), "%Z", &local);
    std::array<char, 64> text{};
    // tm_year counts from 1900, so 126 prints as 2026.
    std::snprintf(text.data(), text.size(), "%s %s %02d %02d:%02d:%02d %s %04d",
                  kDays.at(static_cast<std::size_t>(local.tm_wday)),
                  kMonths.at(static_cast<std::size_t>(local.tm_mon)), local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, zone.data(), local.tm_year + 1900);
    return text.data();
}

}  // namespace lumenfell::util
