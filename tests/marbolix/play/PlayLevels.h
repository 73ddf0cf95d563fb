#pragma once

#include <memory>
#include <string>

#include "marbolix/floors/Floor.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"

namespace lumenfell::test {

// Small level templates for play, built in code.
class PlayLevel {
public:
    explicit PlayLevel(const std::string& name = "Test Level", float targetSeconds = 30.0F)
        : level(std::make_unique<marbolix::Map>(1, 2)) {
        level->setName(name);
        level->setObjective("Reach the exit");
        level->setTargetTime(targetSeconds);
    }

    PlayLevel& floor(float x, float y, float width, float height) {
        level->addFloor(std::make_unique<marbolix::Floor>(
            std::nullopt, x, y, width, height, 0.4F, marbolix::FloorStyle::marble(), std::nullopt));
        return *this;
    }
    PlayLevel& ball(float x, float y) {
        level->addItem(std::make_unique<marbolix::Ball>(*level, x, y));
        return *this;
    }
    PlayLevel& exit(float x, float y) {
        level->addItem(std::make_unique<marbolix::ExitItem>(*level, x, y, std::nullopt));
        return *this;
    }
    PlayLevel& version(int v) {
        level->setVersion(v);
        return *this;
    }
    // The template, its bounds those of a board of that size.
    std::unique_ptr<marbolix::Map> build(float width, float height) {
        level->setBounds(width, height, 0.0F, 0.0F);
        return std::move(level);
    }

    // A corridor 10 long and 2 wide, the ball at its left end and the exit at its right.
    static std::unique_ptr<marbolix::Map> corridor(float targetSeconds = 30.0F) {
        return PlayLevel("Corridor", targetSeconds)
            .floor(0, 0, 10, 2)
            .ball(1, 1)
            .exit(9, 1)
            .build(10, 2);
    }
    // The ball starts on the exit: it goes through at the first live step.
    static std::unique_ptr<marbolix::Map> onExit(float targetSeconds = 10.0F) {
        return PlayLevel("On The Exit", targetSeconds)
            .floor(0, 0, 4, 4)
            .ball(2, 2)
            .exit(2, 2)
            .build(4, 4);
    }
    // A square with no exit: play never ends unless the ball falls off.
    static std::unique_ptr<marbolix::Map> square(float targetSeconds = 30.0F) {
        return PlayLevel("Square", targetSeconds).floor(0, 0, 6, 6).ball(3, 3).build(6, 6);
    }

    std::unique_ptr<marbolix::Map> level;
};

}  // namespace lumenfell::test
