#pragma once

#include <algorithm>
#include <cmath>

#include "sound/Sound.h"
#include "support/LevelFixture.h"
#include "support/RecordingSound.h"

namespace lumenfell::test {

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
