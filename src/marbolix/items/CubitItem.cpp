/*
 * Spins a pickup and takes it out of the level at the first contact. update() turns the angle that
 * renderImpl() draws, while hit() plays the sound and asks the map for the removal.
 */
#include "marbolix/items/CubitItem.h"

#include <GL/gl.h>

#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "render/models/obj/ObjLoader.h"
#include "render/util/Color.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

CubitItem::CubitItem(Map& level, float cx, float cy)
    : bounds(cx, cy, 0.4F),
      x(cx),
      y(cy),
      zrot(static_cast<float>(Ball::random() * 30.0)),
      map(&level) {}

void CubitItem::update(GlobalEmitter& /*emitter*/, int delta, float /*rx*/, float /*ry*/) {
    zrot += 0.1F * static_cast<float>(delta);
    // One turn takes 3600 ms; a single subtraction is enough while delta stays below that.
    if (zrot >= 360.0F) {
        zrot -= 360.0F;
    }
}

void CubitItem::renderImpl(int /*delta*/, bool reflected) {
    glPushMatrix();
    glTranslatef(x, y, 0.5F);
    glRotatef(zrot, 0.0F, 0.0F, 1.0F);
    Map::render(nullptr, model, &render::Color::yellow, !reflected);
    glPopMatrix();
}

bool CubitItem::hit(Ball* /*ball*/, float /*depth*/) {
    playEffect(collect, 1.0F, 1.0F);
    // Keep this as the last use of the object: nothing of the cubit should be read once the map
    // has let it go.
    map->removeItem(*this);
    return true;
}

std::unique_ptr<MapElement> CubitItem::copy(Map& level) const {
    return std::make_unique<CubitItem>(level, x, y);
}

void CubitItem::init() {
    model = render::ObjLoader::loadObj("res/cubit.obj");
    collect = sound::SoundStore::get().getOgg("res/sounds/collect.ogg");
}

}  // namespace lumenfell::marbolix
