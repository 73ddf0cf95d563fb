#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace lumenfell::platform {

// Odds and ends of the window and input layer that are not the display itself.
class Sys {
public:
    Sys() = delete;

    // A modal message box; returns when the user has dismissed it. A grabbed pointer is
    // released while it shows. Where no box can be shown the text goes to standard error.
    static void alert(const std::string& title, const std::string& message);
    // Shows alerts through `handler` instead (tests); an empty handler restores the box.
    static void setAlertHandler(
        std::function<void(const std::string&, const std::string&)> handler);

    // Opens the page in the user's web browser through xdg-open, which gets the address
    // as its one argument (no shell sees it). False when the browser could not be started.
    static bool openURL(const std::string& url);

    // The window and input layer's name and version ("SDL", "2.26.5").
    static std::string getLayerName();
    static std::string getLayerVersion();
    // The operating system's name, release and processor architecture (uname).
    static std::optional<std::string> getOsName();
    static std::optional<std::string> getOsVersion();
    static std::optional<std::string> getArchitecture();
    // Free bytes inside the process's heap: it shrinks as the program allocates.
    static std::int64_t getHeapFreeBytes();
};

}  // namespace lumenfell::platform
