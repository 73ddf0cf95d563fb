#pragma once

#include <memory>
#include <string>

#include "marbolix/items/Token.h"

namespace lumenfell::marbolix {

// A token that shrinks the ball to 0.6 of its size for a while ("shrink" or "shrink,<ms>").
class ShrinkToken final : public Token {
public:
    // Loads what every ShrinkToken shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    ShrinkToken(Map& map, float x, float y, const std::string& id) : Token(map, x, y, id, kind) {}

    std::unique_ptr<MapElement> copy(Map& map) const override;

    static inline Kind kind{"shrink"};

private:
    void apply(Ball& ball) const override;
};

}  // namespace lumenfell::marbolix
