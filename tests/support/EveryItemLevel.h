#pragma once

// A level template holding one of every item (and the partners some need), laid out
// so that a ball leaned about the board meets them all: for the items' drawing test,
// the soak under random input and the level-step benchmark. Only the game's own
// headers, so the benchmarks can build it too.

#include <memory>
#include <optional>
#include <string>

#include "marbolix/floors/Block.h"
#include "marbolix/floors/Bridge.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/floors/FloorStyle.h"
#include "marbolix/items/Bouncer.h"
#include "marbolix/items/Bumper.h"
#include "marbolix/items/CubitItem.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/items/Fan.h"
#include "marbolix/items/Fence.h"
#include "marbolix/items/Fuggle.h"
#include "marbolix/items/GravityProducer.h"
#include "marbolix/items/Peg.h"
#include "marbolix/items/PowerPill.h"
#include "marbolix/items/ShrinkToken.h"
#include "marbolix/items/SpeedToken.h"
#include "marbolix/items/Spikes.h"
#include "marbolix/items/Stud.h"
#include "marbolix/items/Switch.h"
#include "marbolix/items/Teleport.h"
#include "marbolix/items/ToggleSwitch.h"
#include "marbolix/items/WaitPad.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"

namespace lumenfell::test {

struct EveryItemLevel {
    static constexpr float kWidth = 24.0F;
    static constexpr float kHeight = 16.0F;

    // The template; the caller copies it for play, or creates it to draw it as it is.
    static std::unique_ptr<marbolix::Map> build() {
        using namespace marbolix;
        using Type = Block::Type;
        auto level = std::make_unique<Map>(1, 2);
        Map& l = *level;
        l.setName("Every Item");
        l.setObjective("Meet everything");
        l.setTargetTime(60.0F);

        l.addFloor(std::make_unique<Floor>(std::nullopt, 0.0F, 0.0F, kWidth, kHeight, 0.4F,
                                           FloorStyle::marble(), std::nullopt));
        // Off the right-hand edge, standing while both bumpers are down.
        l.addFloor(std::make_unique<Bridge>(std::nullopt, kWidth, 6.0F, 3.0F, 4.0F, 0.3F));
        // Low walls round three sides; the bridge side is open.
        const auto wall = [&](float x, float y, float w, float h, Type type) {
            l.addItem(std::make_unique<Block>(l, x, y, w, h, 0.6F, type, false));
        };
        wall(0.0F, 0.0F, kWidth, 0.3F, Type::WOOD);
        wall(0.0F, kHeight - 0.3F, kWidth, 0.3F, Type::WOOD);
        wall(0.0F, 0.3F, 0.3F, kHeight - 0.6F, Type::WOOD);

        l.addItem(std::make_unique<Ball>(l, 2.0F, 2.0F));

        // Top row: cubits, the teleports' first pad, the exits.
        l.addItem(std::make_unique<CubitItem>(l, 4.0F, 2.0F));
        l.addItem(std::make_unique<CubitItem>(l, 6.0F, 2.0F));
        l.addItem(std::make_unique<Teleport>(l, "teleport,1", 9.0F, 2.0F));
        l.addItem(std::make_unique<ExitItem>(l, 21.0F, 2.5F, std::string("hidden1")));
        l.addItem(std::make_unique<ExitItem>(l, 21.0F, 13.0F, std::nullopt));

        // Pickups.
        l.addItem(std::make_unique<PowerPill>(l, 3.0F, 5.0F, "powerpill"));
        l.addItem(std::make_unique<ShrinkToken>(l, 5.0F, 5.0F, "shrink,3000"));
        l.addItem(std::make_unique<SpeedToken>(l, 7.0F, 5.0F, "speed,3000"));

        // Switches, plates and the doors they work.
        l.addItem(std::make_unique<Switch>(l, 10.0F, 5.0F, Switch::RED));
        l.addItem(std::make_unique<Switch>(l, 11.5F, 5.0F, Switch::BLUE));
        l.addItem(std::make_unique<ToggleSwitch>(l, 10.0F, 7.5F, "toggle,red,on"));
        l.addItem(std::make_unique<WaitPad>(l, 12.0F, 7.5F));
        wall(14.0F, 4.0F, 0.5F, 2.0F, Type::RED);
        wall(14.0F, 6.5F, 0.5F, 2.0F, Type::BLUE);
        wall(14.0F, 9.0F, 0.5F, 2.0F, Type::YELLOW);

        // Kickers and bumpers.
        l.addItem(std::make_unique<Bouncer>(l, 16.5F, 2.5F, "bouncer"));
        l.addItem(std::make_unique<Bumper>(l, 18.5F, 2.0F, Bumper::HORIZONTAL, "3000"));
        l.addItem(std::make_unique<Bumper>(l, 18.5F, 4.5F, Bumper::VERTICAL, std::nullopt));

        // Obstacles.
        l.addItem(std::make_unique<Peg>(l, 16.0F, 7.0F, "peg,red"));
        l.addItem(std::make_unique<Peg>(l, 17.0F, 7.0F, "peg,blue"));
        l.addItem(std::make_unique<Peg>(l, 18.0F, 7.0F, "peg,yellow"));
        l.addItem(std::make_unique<Stud>(l, 20.0F, 8.0F, std::string("stud,0.7")));
        l.addItem(std::make_unique<Spikes>(l, 17.0F, 10.0F, "spikes,0,500"));

        // Air: a fan blowing along the far side, a well by the bridge.
        l.addItem(std::make_unique<Fan>(l, 1.5F, 13.0F, std::string("fan,right,2000,0,4")));
        l.addItem(std::make_unique<GravityProducer>(l, 22.5F, 10.5F, "gravity"));

        // A fence across the lower middle.
        l.addItem(std::make_unique<Fence>(l, 8.0F, 14.0F, "fence,1,300"));
        l.addItem(std::make_unique<Fence>(l, 12.0F, 14.0F, "fence,2"));

        // The teleports' other pad and the creatures.
        l.addItem(std::make_unique<Teleport>(l, "teleport,1", 4.0F, 9.0F));
        l.addItem(std::make_unique<Fuggle>(l, 11.0F, 11.0F, "fuggle"));
        l.addItem(std::make_unique<Fuggle>(l, 15.5F, 13.0F, "fuggle,big"));
        l.addItem(std::make_unique<Fuggle>(l, 19.0F, 12.5F, "fuggle,left,electro"));

        l.setBounds(kWidth + 3.0F, kHeight, 0.0F, 0.0F);
        return level;
    }
};

}  // namespace lumenfell::test
