// Random input for a long while on a level holding every item, through the real play
// screen: nothing may crash, no position may become NaN, and the heap must not grow
// from one stretch of play to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/PlayDriver.h"
#include "platform/Keyboard.h"
#include "support/EveryItemLevel.h"
#include "support/HeapInUse.h"
#include "support/TempDir.h"

namespace lumenfell::marbolix {
namespace {

using platform::Keyboard;
using Phase = InGameState::Phase;
using test::heapInUse;

bool finite(float x, float y) {
    return std::isfinite(x) && std::isfinite(y);
}

// Checks every moving thing of the level being played.
void expectFinite(PlayDriver& d, std::vector<Fuggle*>& creatures) {
    Map* level = d.level();
    ASSERT_NE(level, nullptr);
    for (const Ball* ball : level->getBalls()) {
        ASSERT_TRUE(finite(ball->getX(), ball->getY()));
        ASSERT_TRUE(finite(ball->getVelocityX(), ball->getVelocityY()));
    }
    level->getElements(creatures);
    for (const Fuggle* creature : creatures) {
        ASSERT_TRUE(finite(creature->getX(), creature->getY()));
    }
}

// One random way of steering, held for a random while.
class RandomHands {
public:
    explicit RandomHands(std::uint32_t seed) : random(seed) {}

    void next(PlayDriver& d) {
        if (left-- > 0) {
            if (mode == 1) {
                d.moveMouse(dx, dy);
            }
            return;
        }
        letGo(d);
        left = std::uniform_int_distribution<int>(20, 160)(random);
        mode = std::uniform_int_distribution<int>(0, 3)(random);
        const int way = std::uniform_int_distribution<int>(0, 3)(random);
        constexpr int keys[] = {Keyboard::KEY_LEFT, Keyboard::KEY_RIGHT, Keyboard::KEY_UP,
                                Keyboard::KEY_DOWN};
        if (mode == 0) {
            held = keys[way];
            d.holdKey(held);
        } else if (mode == 1) {
            d.holdButton(0);
            dx = std::uniform_int_distribution<int>(-6, 6)(random);
            dy = std::uniform_int_distribution<int>(-6, 6)(random);
        } else if (mode == 2) {
            d.usePad();
            d.setPad(std::uniform_real_distribution<float>(-1.0F, 1.0F)(random),
                     std::uniform_real_distribution<float>(-1.0F, 1.0F)(random));
        }
        // Mode 3: hands off, the board comes back level.
    }

    void letGo(PlayDriver& d) {
        if (held != 0) {
            d.releaseKey(held);
            held = 0;
        }
        if (mode == 1) {
            d.releaseButton(0);
        }
        if (mode == 2) {
            d.setPad(0.0F, 0.0F);
            d.useKeyboard();
        }
        mode = 3;
    }

private:
    std::mt19937 random;
    int left = 0;
    int mode = 3;
    int held = 0;
    int dx = 0;
    int dy = 0;
};

TEST(ItemsSoakTest, RandomPlayOnEveryItemNeitherCrashesNorLosesPositionsNorGrows) {
    test::TempDir settings;
    Configuration::openAt(settings.path());
    Ball::initTypes();
    Ball::seedRandom(11);
    PlayDriver d;
    d.play(test::EveryItemLevel::build(), "maps/level-1-2.svg");
    RandomHands hands(5);
    std::vector<Fuggle*> creatures;

    constexpr int kSteps = 100000;
    std::size_t earlyHeap = 0;
    int live = 0;
    int losses = 0;
    int completions = 0;
    int stuck = 0;
    for (int i = 0; i < kSteps; ++i) {
        // A player who has been caught somewhere long enough starts again.
        if (i % 3000 == 2999) {
            hands.letGo(d);
            d.enter();
        }
        if (d.phase() == Phase::Live || d.phase() == Phase::Settling) {
            hands.next(d);
            stuck = 0;
        } else {
            hands.letGo(d);
            // Start again after a loss, a completion or a pause.
            if (++stuck % 50 == 0) {
                d.click(0);
            }
            if (stuck > 400) {
                d.enter();
                stuck = 0;
            }
        }
        const Phase before = d.phase();
        d.step();
        live += d.phase() == Phase::Live ? 1 : 0;
        if (before == Phase::Live && d.phase() == Phase::StartBanner) {
            ++losses;
        }
        if (before == Phase::Live && d.phase() == Phase::Complete) {
            ++completions;
        }
        expectFinite(d, creatures);
        if (HasFatalFailure()) {
            FAIL() << "at step " << i;
        }
        if (i == kSteps / 4) {
            earlyHeap = heapInUse();
        }
    }
    // The run really played: mostly live, with balls lost and levels finished.
    RecordProperty("losses", losses);
    RecordProperty("completions", completions);
    EXPECT_GT(live, kSteps * 3 / 4);
    EXPECT_GT(losses + completions, 0);
    const std::size_t lateHeap = heapInUse();
    // A fresh copy is made at every restart; what it holds is the same each time.
    EXPECT_LT(lateHeap, earlyHeap + 64 * 1024) << earlyHeap << " then " << lateHeap;
}

}  // namespace
}  // namespace lumenfell::marbolix
