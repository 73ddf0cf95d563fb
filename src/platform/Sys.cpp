/*
 * Answers small system requests through SDL, POSIX and glibc: alerts, opening an address, version
 * and system names, and free heap space. The state kept here is the alert handler, which alert
 * looks up on each call before it turns to SDL's message box. The system name queries share one
 * wrapper around uname and give nullopt when that call fails.
 */
#include "platform/Sys.h"

#include <SDL2/SDL.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <limits>
#include <thread>
#include <vector>

#include "platform/InputInternal.h"
#include "platform/Mouse.h"

extern char** environ;

namespace lumenfell::platform {

namespace {

std::function<void(const std::string&, const std::string&)>& alertHandler() {
    static std::function<void(const std::string&, const std::string&)> handler;
    return handler;
}

std::optional<utsname> systemName() {
    utsname name{};
    if (uname(&name) != 0) {
        return std::nullopt;
    }
    return name;
}

}  // namespace

void Sys::alert(const std::string& title, const std::string& message) {
    // An empty std::function tests false, so clearing the handler brings the box back. With a
    // handler set, the grab is left alone.
    if (const auto& handler = alertHandler()) {
        handler(title, message);
        return;
    }
    // The user needs the pointer to press the box's button.
    const bool grabbed = Mouse::isGrabbed();
    if (grabbed) {
        Mouse::setGrabbed(false);
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(),
                                 internal::displayWindow()) != 0) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
        std::fflush(stderr);
    }
    if (grabbed) {
        // Grabbing again also clears the movement and wheel totals, so motion made while the box
        // was open is not read afterwards.
        Mouse::setGrabbed(true);
    }
}

void Sys::setAlertHandler(std::function<void(const std::string&, const std::string&)> handler) {
    alertHandler() = std::move(handler);
}

bool Sys::openURL(const std::string& url) {
    // An address that starts with '-' would be read as an option of xdg-open.
    if (url.empty() || url.front() == '-') {
        return false;
    }
    // argv takes pointers to writable characters, so both arguments are held in null-terminated
    // vectors instead of literals.
    std::vector<char> program{'x', 'd', 'g', '-', 'o', 'p', 'e', 'n', '\0'};
    std::vector<char> address(url.begin(), url.end());
    address.push_back('\0');
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // Only a failure to start is seen here; how xdg-open itself ends is not reported to the
    // caller.
    if (posix_spawnp(&child, program.data(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    // xdg-open hands the page on and ends quickly; reap it so no zombie is left.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

std::string Sys::getLayerName() {
    return "SDL";
}

std::string Sys::getLayerVersion() {
    SDL_version version{};
    SDL_GetVersion(&version);
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.patch);
}

std::optional<std::string> Sys::getOsName() {
    const auto name = systemName();
    return name ? std::optional<std::string>(name->sysname) : std::nullopt;
}

std::optional<std::string> Sys::getOsVersion() {
    const auto name = systemName();
    return name ? std::optional<std::string>(name->release) : std::nullopt;
}

std::optional<std::string> Sys::getArchitecture() {
    const auto name = systemName();
    return name ? std::optional<std::string>(name->machine) : std::nullopt;
}

std::int64_t Sys::getHeapFreeBytes() {
    const struct mallinfo2 info = mallinfo2();
    constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max());
    // fordblks is unsigned, so it is capped at the largest int64 to keep the cast from turning
    // negative.
    return static_cast<std::int64_t>(info.fordblks > kMax ? kMax : info.fordblks);
}

}  // namespace lumenfell::platform
