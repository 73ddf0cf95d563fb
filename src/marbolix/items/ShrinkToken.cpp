/*
 * Supplies what sets this token apart from other Token kinds: the call made on the ball, the copy
 * and the assets.
 */
#include "marbolix/items/ShrinkToken.h"

#include "marbolix/play/Ball.h"

namespace lumenfell::marbolix {

void ShrinkToken::apply(Ball& ball) const {
    ball.shrink(getEffectLength());
}

std::unique_ptr<MapElement> ShrinkToken::copy(Map& level) const {
    return std::make_unique<ShrinkToken>(level, x, y, idText());
}

void ShrinkToken::init() {
    kind.load("res/shrink.obj", "res/sounds/shrink.ogg", "res/shrink.tga");
}

}  // namespace lumenfell::marbolix
