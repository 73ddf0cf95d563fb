#pragma once

#include <string>
#include <utility>
#include <vector>

#include "glui/FakeFont.h"
#include "glui/components/Component.h"
#include "glui/components/ComponentListener.h"
#include "glui/components/Screen.h"
#include "platform/Input.h"
#include "render/window/IdleWindowListener.h"
#include "render/window/LWJGLWindow.h"
#include "render/window/WindowListener.h"

namespace lumenfell::test {

// A component that writes down every hook the toolkit calls.
class RecordingComponent : public glui::Component {
public:
    RecordingComponent(int width, int height) : Component(width, height) {}

    void renderImpl(int x, int y, int) override {
        events.push_back("render " + std::to_string(x) + "," + std::to_string(y));
    }
    void updateImpl(int delta) override { events.push_back("update " + std::to_string(delta)); }
    void mouseEntered() override { events.push_back("entered"); }
    void mouseExited() override { events.push_back("exited"); }
    void mousePressed(int button) override {
        events.push_back("pressed " + std::to_string(button));
    }
    void mouseReleased(int button) override {
        events.push_back("released " + std::to_string(button));
    }
    void keyPressed(char16_t character, int key) override {
        events.push_back("key " + std::to_string(key) + " " + std::to_string(character));
    }
    void keyReleased(char16_t, int key) override { events.push_back("up " + std::to_string(key)); }
    void resize(int width, int height) { setDimensions(width, height); }
    void activate() { notifyComponentActivated(); }

    // The events since the last call.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

    std::vector<std::string> events;
};

// Counts activations, naming each component's action.
class RecordingListener : public glui::ComponentListener {
public:
    explicit RecordingListener(std::string name = "") : name(std::move(name)) {}
    void componentActivated(glui::Component& component) override {
        activated.push_back(name + component.getActionName().value_or("?"));
    }
    std::string name;
    std::vector<std::string> activated;
};

// A screen of a window that is never shown, with the fake font.
class ScreenFixture {
public:
    explicit ScreenFixture(int width = 600, int height = 600)
        : window("widgets", listener, width, height, false), screen(window, font) {}

    // The mouse at window pixel (x, y) with y down from the top, as the widgets count.
    void mouseAt(int x, int y) {
        platform::Input::moveMouse(x, window.getHeight() - y);
        platform::Input::poll();
    }
    void button(int button, bool down) {
        if (down) {
            platform::Input::pressMouseButton(button);
        } else {
            platform::Input::releaseMouseButton(button);
        }
        platform::Input::poll();
    }

    render::IdleWindowListener listener;
    render::LWJGLWindow window;
    FakeFont font;
    glui::Screen screen;
};

}  // namespace lumenfell::test
