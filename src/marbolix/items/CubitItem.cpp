#include "marbolix/items/CubitItem.h"

#include "marbolix/level/Map.h"

#include "render/models/obj/ObjLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

CubitItem::CubitItem(Map& level, float cx, float cy)
    : map(&level), x(cx), y(cy), bounds(cx, cy, 0.4F) {}

bool CubitItem::hit(Ball* /*ball*/, float /*depth*/) {
    playEffect(collect, 1.0F, 1.0F);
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
