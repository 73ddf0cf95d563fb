#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glui/GluiFixtures.h"
#include "marbolix/Configuration.h"
#include "marbolix/MarbolixController.h"
#include "marbolix/MenuTestSupport.h"
#include "marbolix/SharedUI.h"
#include "platform/Controller.h"
#include "platform/Input.h"
#include "render/texture/Texture.h"
#include "state/GameState.h"
#include "support/GLContext.h"
#include "support/SizedWindow.h"
#include "support/TempDir.h"

namespace lumenfell::test {

// A menu screen on its own: the shipped pictures and fonts in a GL context, the three menu
// sounds written down in the order they play, the screen changes written down, settings in
// a folder of the test's own, the keyboard as the controller and no pad.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        GLContext::get();
        if (marbolix::SharedUI::font == nullptr) {
            marbolix::SharedUI::init();
        }
        shippedOver = marbolix::SharedUI::over;
        shippedSelect = marbolix::SharedUI::select;
        shippedDud = marbolix::SharedUI::dud;
        marbolix::SharedUI::over = &over;
        marbolix::SharedUI::select = &select;
        marbolix::SharedUI::dud = &dud;
        marbolix::Configuration::openAt(settings.path());
        marbolix::MarbolixController::reset();
        platform::Controllers::destroy();
        platform::Input::reset();
        platform::Input::poll();
        marbolix::MarbolixController::setEnabled(false);
    }

    void TearDown() override {
        marbolix::SharedUI::over = shippedOver;
        marbolix::SharedUI::select = shippedSelect;
        marbolix::SharedUI::dud = shippedDud;
        marbolix::MarbolixController::reset();
        platform::Controllers::destroy();
        platform::Input::reset();
        platform::Input::poll();
        render::Texture::bindNone();
        resetDrawingState();
    }

    // The mouse over (x, y) of the 600 by 600 screen space, centred in the window as it
    // is now.
    void pointAt(float x, float y) {
        const int xo = (window.get().getWidth() - 600) / 2;
        const int yo = (window.get().getHeight() - 600) / 2;
        moveMouse(static_cast<int>(x) + xo, 600 - static_cast<int>(y) + yo);
    }
    // A corner that no screen has a choice in.
    void pointAway() { pointAt(2.0F, 2.0F); }

    // A press and release, each seen by one update of the screen.
    void click(state::GameState& screen, int button = 0, int delta = 10) {
        platform::Input::pressMouseButton(button);
        platform::Input::poll();
        screen.update(game, delta);
        platform::Input::releaseMouseButton(button);
        platform::Input::poll();
        screen.update(game, delta);
    }
    void tap(state::GameState& screen, int key, int delta = 10) {
        platform::Input::pressKey(key);
        platform::Input::poll();
        screen.update(game, delta);
        platform::Input::releaseKey(key);
        platform::Input::poll();
        screen.update(game, delta);
    }
    // Points at (x, y), lets the highlight settle, then clicks there.
    void choose(state::GameState& screen, float x, float y, int button = 0) {
        pointAt(x, y);
        screen.update(game, 10);
        click(screen, button);
    }

    // Every sound played since the last call, in order.
    std::vector<std::string> takeSounds() {
        std::vector<std::string> taken;
        taken.swap(sounds);
        return taken;
    }

    std::vector<std::string> sounds;
    RecordingSound over{"over", sounds};
    RecordingSound select{"select", sounds};
    RecordingSound dud{"dud", sounds};
    RecordingGame game;
    TempDir settings;
    SizedWindow window{600, 600};

private:
    sound::Sound* shippedOver = nullptr;
    sound::Sound* shippedSelect = nullptr;
    sound::Sound* shippedDud = nullptr;
};

}  // namespace lumenfell::test
