#include "marbolix/items/ShrinkToken.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void ShrinkToken::init() {
    model = render::ObjLoader::loadObj("res/shrink.obj");
    collect = sound::SoundStore::get().getOgg("res/sounds/shrink.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/shrink.tga");
}

}  // namespace lumenfell::marbolix
