#include "marbolix/items/PowerPill.h"

#include "render/models/obj/ObjLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void PowerPill::init() {
    collect = sound::SoundStore::get().getOgg("res/sounds/collect.ogg");
    model = render::ObjLoader::loadObj("res/ball.obj");
}

}  // namespace lumenfell::marbolix
