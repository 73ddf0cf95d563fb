#include "marbolix/items/Bouncer.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void Bouncer::init() {
    model = render::ObjLoader::loadObj("res/bouncer.obj");
    rebound = sound::SoundStore::get().getOgg("res/sounds/rebound.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/bouncer.tga");
}

}  // namespace lumenfell::marbolix
