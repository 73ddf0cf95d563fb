#include "marbolix/items/SpeedToken.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void SpeedToken::init() {
    model = render::ObjLoader::loadObj("res/shrink.obj");
    collect = sound::SoundStore::get().getOgg("res/sounds/speedup.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/fast.tga");
}

}  // namespace lumenfell::marbolix
