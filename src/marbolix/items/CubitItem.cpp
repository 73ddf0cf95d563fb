#include "marbolix/items/CubitItem.h"

#include "render/models/obj/ObjLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void CubitItem::init() {
    model = render::ObjLoader::loadObj("res/cubit.obj");
    collect = sound::SoundStore::get().getOgg("res/sounds/collect.ogg");
}

}  // namespace lumenfell::marbolix
