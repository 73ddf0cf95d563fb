#include "levels/proof/ElementClasses.h"

#include "marbolix/SharedUI.h"
#include "marbolix/floors/Block.h"
#include "marbolix/floors/Bridge.h"
#include "marbolix/floors/CapsuleBlock.h"
#include "marbolix/floors/Cylinder.h"
#include "marbolix/floors/FallingBridge.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/floors/MovingBlock.h"
#include "marbolix/floors/OneWayTile.h"
#include "marbolix/floors/Roof.h"
#include "marbolix/floors/Tube.h"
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
#include "marbolix/play/Ball.h"

namespace lumenfell::test::levels {

void loadElementClasses() {
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    using namespace marbolix;
    Ball::init();
    SharedUI::init();
    Switch::init();
    Roof::init();
    Bumper::init();
    Bridge::init();
    FallingBridge::init();
    CubitItem::init();
    ShrinkToken::init();
    SpeedToken::init();
    ExitItem::init();
    Cylinder::init();
    Block::init();
    Teleport::init();
    MovingBlock::init();
    CapsuleBlock::init();
    Bouncer::init();
    Fence::init();
    Floor::init();
    GravityProducer::init();
    WaitPad::init();
    Peg::init();
    Spikes::init();
    Tube::init();
    ToggleSwitch::init();
    OneWayTile::init();
    Fuggle::init();
    Stud::init();
    PowerPill::init();
    Fan::init();
}

}  // namespace lumenfell::test::levels
