#pragma once

#include <algorithm>
#include <cmath>

#include "sound/Sound.h"
#include "support/LevelFixture.h"
#include "support/RecordingSound.h"

namespace lumenfell::test {

// Puts a recorder in a class's sound slot for the life of the test, and empties the
// slot again after, as headless runs have it.
class SoundSlot {
public:
    explicit SoundSlot(sound::Sound*& slot) : slot_(slot) { slot_ = &recorder; }
    ~SoundSlot() { slot_ = nullptr; }
    SoundSlot(const SoundSlot&) = delete;
    SoundSlot& operator=(const SoundSlot&) = delete;

    std::size_t count() const { return recorder.count(); }
    const RecordingSound::Play& last() const { return recorder.plays.back(); }

    RecordingSound recorder;

private:
    sound::Sound*& slot_;
};

inline float speedOf(const marbolix::Ball& ball) {
    return std::hypot(ball.getVelocityX(), ball.getVelocityY());
}

// Whether the element is still among the level's items (a collected or burst item leaves
// them).
inline bool inLevel(const marbolix::Map& level, const marbolix::MapElement& element) {
    const auto& items = level.getItems();
    return std::find(items.begin(), items.end(), &element) != items.end();
}

// Places the ball with its body at rest.
inline void placeBall(marbolix::Ball& ball, float x, float y) {
    ball.getBounds().setX(x);
    ball.getBounds().setY(y);
    ball.getPhysicsBody().setVelocity(0.0F, 0.0F);
}

}  // namespace lumenfell::test
