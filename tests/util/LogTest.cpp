/*
 * Tests the logger's date stamp, its two outputs, its exception traces and its locking. The log
 * file is state of the whole process: once setOutputFile is called, messages go there as well as
 * to standard error. Each test that needs a file therefore points the log at its own temporary
 * directory, and standard error is captured to be compared or kept quiet.
 */
#include "util/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/TempDir.h"

namespace lumenfell::util {
namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Log, DateTextHasWeekdayMonthDayTimeZoneAndYear) {
    setenv("TZ", "UTC", 1);
    // The C library picks up a changed TZ reliably only after tzset.
    tzset();
    EXPECT_EQ(Log::dateText(0), "Thu Jan 01 00:00:00 UTC 1970");
    // 1797849666 is 20808 whole days and 38466 seconds, which is 10:41:06.
    EXPECT_EQ(Log::dateText(1797849666), "Mon Dec 21 10:41:06 UTC 2026");
    // 1782000000 falls on midnight UTC, so British summer time shows 01:00.
    setenv("TZ", "Europe/London", 1);
    tzset();
    // Summer time shows its own zone name.
    EXPECT_EQ(Log::dateText(1782000000), "Sun Jun 21 01:00:00 BST 2026");
    // The environment belongs to the process, so London time would otherwise carry over into later
    // tests.
    unsetenv("TZ");
    tzset();
}

TEST(Log, StandardErrorGetsTheDateAndTheFileTheBareMessage) {
    testing::internal::CaptureStderr();
    Log::log("before the file");
    const lumenfell::test::TempDir dir;
    Log::setOutputFile(dir.path() / "marbolix.log");
    Log::log("Starting Marbolix");
    Log::log("");
    Log::log("two\nlines");
    const std::string err = testing::internal::GetCapturedStderr();

    // The first message came before the file was set and is missing from it. The empty message
    // leaves a blank line.
    EXPECT_EQ(readFile(dir.path() / "marbolix.log"), "Starting Marbolix\n\ntwo\nlines\n");
    const std::regex stamped(R"(^[A-Z][a-z]{2} [A-Z][a-z]{2} \d\d \d\d:\d\d:\d\d \S+ \d{4}: )");
    std::istringstream lines(err);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) {
        all.push_back(line);
    }
    // Four messages make five lines, since the last one contains a line end.
    ASSERT_EQ(all.size(), 5U);
    EXPECT_TRUE(std::regex_search(all[0], stamped)) << all[0];
    EXPECT_TRUE(all[0].ends_with(": before the file"));
    EXPECT_TRUE(all[2].ends_with(": ")) << "an empty message still gets its prefix";
    EXPECT_TRUE(all[3].ends_with(": two"));
    EXPECT_EQ(all[4], "lines") << "a message with line ends gets one prefix";
}

TEST(Log, FailuresShowTheirKindMessageAndCauses) {
    try {
        try {
            throw std::out_of_range("index 7");
        } catch (...) {
            // This must run inside the catch block, as it stores the exception being handled as
            // the cause of the new one.
            std::throw_with_nested(std::runtime_error("Unable to load res/x.tga"));
        }
    } catch (const std::exception& failure) {
        const std::string trace = Log::stackTrace(failure);
        // The thrown object has a library type derived from runtime_error, so only a fragment of
        // its name is checked.
        EXPECT_NE(trace.find("runtime_error"), std::string::npos) << trace;
        EXPECT_NE(trace.find(": Unable to load res/x.tga\nCaused by: "), std::string::npos)
            << trace;
        EXPECT_NE(trace.find("out_of_range: index 7"), std::string::npos) << trace;
    }
    // Without a message the colon is left off as well.
    EXPECT_EQ(Log::stackTrace(std::logic_error("")), "std::logic_error");
}

TEST(Log, LinesFromTwoThreadsNeverInterleave) {
    const lumenfell::test::TempDir dir;
    Log::setOutputFile(dir.path() / "threads.log");
    testing::internal::CaptureStderr();
    const auto writer = [](char c) {
        const std::string line(200, c);
        for (int i = 0; i < 300; ++i) {
            Log::log(line);
        }
    };
    std::thread a(writer, 'a');
    std::thread b(writer, 'b');
    a.join();
    b.join();
    testing::internal::GetCapturedStderr();

    std::istringstream lines(readFile(dir.path() / "threads.log"));
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        // A line mixed from both threads fails here, while a lost or split one upsets the count of
        // 2 * 300.
        EXPECT_TRUE(line == std::string(200, 'a') || line == std::string(200, 'b'));
    }
    EXPECT_EQ(count, 600);
}

}  // namespace
}  // namespace lumenfell::util
