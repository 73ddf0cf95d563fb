#include "marbolix/items/ExitItem.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void ExitItem::init() {
    ring = render::TextureLoader::get().getTextureLinear("res/ring.tga");
    arrow = render::ObjLoader::loadObj("res/arrow.obj");
    appear = sound::SoundStore::get().getOgg("res/sounds/appear.ogg");
}

}  // namespace lumenfell::marbolix
