/*
 * Gives tests a play screen that really draws, with a fresh driver and settings folder for each
 * test. SetUp() loads the shared graphics once, then fixes settings, random seed and display size
 * before it builds the driver. A test calls goLive() when it needs live play, and TearDown() puts
 * the drawing state back.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "glui/GluiFixtures.h"
#include "marbolix/Configuration.h"
#include "marbolix/Marbolix.h"
#include "marbolix/SharedUI.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/items/CubitItem.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/InGameState.h"
#include "marbolix/play/PlayDriver.h"
#include "render/texture/Texture.h"
#include "support/GLContext.h"
#include "support/TempDir.h"

namespace lumenfell::test {

// The real play screen drawn into the offscreen context, through a play driver of its own,
// with the settings in a folder of the test's own.
class DrawnPlayTest : public testing::Test {
protected:
    void SetUp() override {
        gl = &GLContext::get();
        // Static, so the loading is done once per program run, however many tests use the fixture.
        static bool loaded = false;
        if (!loaded) {
            loaded = true;
            // The font shows whether the shared UI was already loaded elsewhere.
            if (marbolix::SharedUI::font == nullptr) {
                marbolix::SharedUI::init();
            }
            marbolix::Ball::init();
            marbolix::Floor::init();
            marbolix::CubitItem::init();
            marbolix::ExitItem::init();
        }
        marbolix::Configuration::openAt(settings.path());
        // A fixed seed makes the ball's random numbers repeat from test to test.
        marbolix::Ball::seedRandom(7);
        marbolix::Marbolix::initGL();
        marbolix::Marbolix::configureDisplay(gl->width(), gl->height());
        marbolix::PlayDriver::Options options;
        options.drawn = true;
        driver = std::make_unique<marbolix::PlayDriver>(options);
    }
    void TearDown() override {
        // Ends the driver before the drawing state is reset, so nothing it does while closing can
        // disturb that state.
        driver.reset();
        render::Texture::bindNone();
        resetDrawingState();
    }

    // Past the start banner into live play.
    void goLive() {
        driver->click(0);
        driver->step();
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_GT(driver->stepUntil(
                      [&] { return driver->phase() == marbolix::InGameState::Phase::Live; }, 100),
                  0);
    }

    // Borrowed from GLContext::get(), not owned.
    GLContext* gl = nullptr;
    TempDir settings;
    std::unique_ptr<marbolix::PlayDriver> driver;
};

}  // namespace lumenfell::test
