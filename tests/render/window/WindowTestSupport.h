#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Sys.h"
#include "render/window/WindowListener.h"
#include "support/GLContext.h"
#include "support/TempDir.h"

namespace lumenfell::test {

// A window listener that counts its calls and runs what the test gives it.
class ScriptedListener : public render::WindowListener {
public:
    void init() override { ++inits; }
    void render(int delta) override {
        ++renders;
        lastRenderDelta = delta;
        if (onRender) {
            onRender(delta);
        }
    }
    void update(int delta) override {
        ++updates;
        lastUpdateDelta = delta;
        if (onUpdate) {
            onUpdate(delta);
        }
    }
    void destroy() override { ++destroys; }
    void reinit() override { ++reinits; }
    bool closeRequested() override {
        ++closeQuestions;
        return keepOpen;
    }

    int inits = 0, renders = 0, updates = 0, destroys = 0, reinits = 0, closeQuestions = 0;
    int lastRenderDelta = -1, lastUpdateDelta = -1;
    bool keepOpen = false;
    std::function<void(int)> onRender;
    std::function<void(int)> onUpdate;
};

// One RGBA pixel of the back buffer; x from the left, y up from the bottom row.
inline std::uint32_t windowPixel(int x, int y) {
    std::uint8_t rgba[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return (std::uint32_t{rgba[0]} << 16) | (std::uint32_t{rgba[1]} << 8) | rgba[2];
}

// The back buffer as a PNG (through ImageMagick) for looking at.
inline void saveWindowScreenshot(int width, int height, const std::string& name) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    const std::filesystem::path ppm = artifactDir() / (name + ".ppm");
    {
        std::ofstream out(ppm, std::ios::binary);
        out << "P6\n" << width << " " << height << "\n255\n";
        for (int y = height - 1; y >= 0; --y) {
            out.write(reinterpret_cast<const char*>(&rgb[static_cast<std::size_t>(y * width * 3)]),
                      width * 3);
        }
    }
    const std::string png = (artifactDir() / (name + ".png")).string();
    const std::string command = "convert '" + ppm.string() + "' '" + png + "' 2>/dev/null";
    if (std::system(command.c_str()) == 0) {
        std::filesystem::remove(ppm);
    }
}

// Everything a window test needs around it: a hand-stepped clock, alerts written down
// instead of shown, and no display left behind for the next test.
class WindowTest : public testing::Test {
protected:
    WindowTest() : guard_(clock) {
        pinGLDrivers();
        platform::Sys::setAlertHandler([this](const std::string& title, const std::string& text) {
            alerts.push_back(title + "|" + text);
        });
        platform::Input::reset();
    }
    ~WindowTest() override {
        platform::Display::destroy();
        platform::Display::setFullscreen(false);
        platform::Sys::setAlertHandler(nullptr);
        platform::Input::reset();
    }

    platform::ManualClock clock{10'000};
    std::vector<std::string> alerts;

private:
    platform::ScopedClock guard_;
};

}  // namespace lumenfell::test
