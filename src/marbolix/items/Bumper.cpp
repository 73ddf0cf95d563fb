/*
 * Runs a bar that goes down when hit, comes up on a timer, and drives the level's bridges. hit()
 * and update() are the two places where the height z changes, and each then calls
 * checkBridgeStatus(). That gives one answer, whether all bumpers are down, to every bridge. The
 * collision box does not move with z.
 */
#include "marbolix/items/Bumper.h"

#include <GL/gl.h>

#include <algorithm>
#include <random>

#include "marbolix/floors/Bridge.h"
#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/ElementText.h"
#include "marbolix/level/Map.h"
#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

namespace {

// Corner and size of a bar centred on (x, y); a type other than HORIZONTAL gives the one long in
// y.
AABox barAt(float x, float y, int type) {
    return type == Bumper::HORIZONTAL ? AABox(x - 0.4F, y - 0.1F, 0.8F, 0.2F)
                                      : AABox(x - 0.1F, y - 0.4F, 0.2F, 0.8F);
}

// The tremble is drawing only; it draws from its own generator so that frames never
// change the game's random sequence.
float tremble() {
    static std::minstd_rand shake(0x5A4B);
    return 0.02F * std::uniform_real_distribution<float>(0.0F, 1.0F)(shake) - 0.01F;
}

}  // namespace

// barAt takes the parameters because bounds is declared, and so built, before x, y and type.
Bumper::Bumper(Map& level, float cx, float cy, int barType, std::optional<std::string> text)
    : bounds(barAt(cx, cy, barType)),
      x(cx),
      y(cy),
      map(&level),
      type(barType),
      zrot(barType == HORIZONTAL ? 0.0F : 90.0F),
      id(std::move(text)) {
    if (id) {
        interval = elementtext::intFrom(*id, *id);
    }
}

void Bumper::createImpl() {
    map->getElements(bumpers);
    map->getElements(bridges);
}

bool Bumper::hit(Ball* /*ball*/, float /*depth*/) {
    // A hit while down changes nothing, so the timer cannot be stretched. z is set before the
    // bridge check, which must see the new state.
    if (z == 0.0F) {
        timeout = interval;
        z = kDownZ;
        playEffect(thud, 2.0F, 1.0F);
        checkBridgeStatus();
    }
    return false;
}

void Bumper::update(GlobalEmitter& /*emitter*/, int delta, float /*rx*/, float /*ry*/) {
    // With an interval of 0 or less the countdown never runs, and the bar stays down.
    if (timeout > 0) {
        timeout -= delta;
        if (timeout < 1) {
            z = 0.0F;
            playEffect(thud, 2.0F, 1.0F);
            checkBridgeStatus();
        }
    }
}

void Bumper::checkBridgeStatus() {
    map->getElements(bumpers);
    const bool all =
        std::all_of(bumpers.begin(), bumpers.end(), [](const Bumper* b) { return b->isDown(); });
    map->getElements(bridges);
    for (Bridge* bridge : bridges) {
        bridge->setPresent(all);
    }
}

bool Bumper::isShaking() const {
    // Whole-number division: with 10000 the tremble starts below 2500 ms left.
    return z < 0.0F && timeout < interval / 4;
}

void Bumper::renderImpl(int /*delta*/, bool reflected) {
    float sx = 0.0F;
    float sy = 0.0F;
    if (isShaking()) {
        sx = tremble();
        sy = tremble();
    }
    glPushMatrix();
    glTranslatef(x + sx, y + sy, z);
    glRotatef(zrot, 0.0F, 0.0F, 1.0F);
    Map::render(texture, model, nullptr, !reflected);
    glPopMatrix();
}

std::unique_ptr<MapElement> Bumper::copy(Map& level) const {
    // The id is parsed again, and the copy starts raised whatever this one's state.
    return std::make_unique<Bumper>(level, x, y, type, id);
}

void Bumper::init() {
    thud = sound::SoundStore::get().getOgg("res/sounds/thud.ogg");
    model = render::ObjLoader::loadObj("res/bumper.obj");
    texture = render::TextureLoader::get().getTextureLinear("res/bumper.tga");
}

}  // namespace lumenfell::marbolix
