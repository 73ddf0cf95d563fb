#pragma once

#include <memory>
#include <string>

#include "marbolix/items/Token.h"

namespace lumenfell::marbolix {

// A token that lets the ball keep more of its speed for a while ("speed" or "speed,<ms>").
class SpeedToken final : public Token {
public:
    // Loads what every SpeedToken shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    SpeedToken(Map& map, float x, float y, const std::string& id) : Token(map, x, y, id, kind) {}

    std::unique_ptr<MapElement> copy(Map& map) const override;

    static inline Kind kind{"speed"};

private:
    void apply(Ball& ball) const override;
};

}  // namespace lumenfell::marbolix
