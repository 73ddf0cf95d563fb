/*
 * Passes the token's effect length to the ball's speed-up; it shares ShrinkToken's model path and
 * differs in sound and texture.
 */
#include "marbolix/items/SpeedToken.h"

#include "marbolix/play/Ball.h"

namespace lumenfell::marbolix {

void SpeedToken::apply(Ball& ball) const {
    ball.speedUp(getEffectLength());
}

std::unique_ptr<MapElement> SpeedToken::copy(Map& level) const {
    return std::make_unique<SpeedToken>(level, x, y, idText());
}

void SpeedToken::init() {
    kind.load("res/shrink.obj", "res/sounds/speedup.ogg", "res/fast.tga");
}

}  // namespace lumenfell::marbolix
