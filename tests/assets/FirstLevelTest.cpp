#include <gtest/gtest.h>

#include "marbolix/Configuration.h"
#include "marbolix/SharedUI.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/PlayDriver.h"
#include "platform/Keyboard.h"
#include "support/RecordingSound.h"
#include "support/TempDir.h"

namespace lumenfell::marbolix {
namespace {

using Phase = InGameState::Phase;

// The first level teaches the lean: holding the right cursor key from the start must
// take the ball through every cubit and out of the exit within the target.
TEST(FirstLevel, HoldingRightFinishesItOnTarget) {
    test::TempDir settings;
    Configuration::openAt(settings.path());
    Ball::initTypes();
    Ball::seedRandom(1);
    test::SoundSlot select(SharedUI::select);
    MapStore::clear();
    MapStore::init();

    const Map* first = MapStore::getMap(0, 0);
    ASSERT_NE(first, nullptr);
    const auto target = static_cast<std::int64_t>(first->getTargetTime() * 1000.0F);
    ASSERT_GT(target, 0);
    {
        PlayDriver d;
        d.play("maps/level-0-0.svg");
        d.click(0);
        d.step();
        ASSERT_GT(d.stepUntil([&] { return d.phase() == Phase::Live; }, 200), 0);
        d.holdKey(platform::Keyboard::KEY_RIGHT);
        const int steps = d.stepUntil([&] { return d.phase() == Phase::Complete; },
                                      static_cast<int>(target / PlayDriver::kStep));
        EXPECT_GT(steps, 0) << "the ball never left through the exit";
        EXPECT_GT(d.storedBest(), 0);
        EXPECT_LE(d.storedBest(), target);
        d.releaseKey(platform::Keyboard::KEY_RIGHT);
    }
    MapStore::clear();
}

}  // namespace
}  // namespace lumenfell::marbolix
