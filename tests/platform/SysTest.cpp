/*
 * Tests the calls into the surrounding system: opening an address in a browser, showing alerts and
 * describing the platform. FakeBrowser stands in for the real browser and records the arguments of
 * each start.
 */
#include "platform/Sys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/FakeBrowser.h"
#include "support/TempDir.h"

namespace lumenfell::platform {
namespace {

namespace fs = std::filesystem;

using test::FakeBrowser;

TEST(Sys, BrowserGetsTheAddressAsItsOneArgumentWithNoShellBetween) {
    const FakeBrowser browser;
    // This file would appear if a shell ran any of the three commands hidden in the address.
    const std::string marker = (browser.folder() / "pwned").string();
    const std::string url = "http://scores.example/besttimes.php?a=1&b=2 ;touch " + marker +
                            " $(touch " + marker + ") `touch " + marker + "`";
    ASSERT_TRUE(Sys::openURL(url));
    EXPECT_EQ(browser.calls(), std::vector<std::vector<std::string>>{{url}});
    EXPECT_FALSE(fs::exists(marker));
}

TEST(Sys, AddressesThatCouldBeReadAsOptionsAreRefused) {
    const FakeBrowser browser;
    // An empty address and one that begins with a dash are turned away before a browser is
    // started.
    EXPECT_FALSE(Sys::openURL(""));
    EXPECT_FALSE(Sys::openURL("--help"));
}

TEST(Sys, NoBrowserToStartAnswersFalse) {
    const char* path = std::getenv("PATH");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string old = path != nullptr ? path : "";
    const test::TempDir empty;
    // With an empty folder as the whole PATH no program can be found by name.
    setenv("PATH", empty.path().c_str(), 1);
    EXPECT_FALSE(Sys::openURL("http://example.org/"));
    setenv("PATH", old.c_str(), 1);
}

TEST(Sys, AlertsGoToTheHandlerWhenOneIsSet) {
    std::vector<std::string> shown;
    Sys::setAlertHandler([&](const std::string& title, const std::string& message) {
        shown.push_back(title + "|" + message);
    });
    Sys::alert("Error", "Unabled to find display mode");
    // The handler refers to a local vector, so it must be removed before the test returns.
    Sys::setAlertHandler(nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"Error|Unabled to find display mode"});
}

TEST(Sys, SystemIsDescribed) {
    EXPECT_EQ(Sys::getLayerName(), "SDL");
    EXPECT_EQ(Sys::getLayerVersion().substr(0, 2), "2.");
    EXPECT_EQ(Sys::getOsName().value_or(""), "Linux");
    EXPECT_FALSE(Sys::getArchitecture().value_or("").empty());
    const std::int64_t before = Sys::getHeapFreeBytes();
    EXPECT_GE(before, 0);
}

}  // namespace
}  // namespace lumenfell::platform
