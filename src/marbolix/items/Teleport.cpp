#include "marbolix/items/Teleport.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void Teleport::init() {
    model = render::ObjLoader::loadObj("res/teleport.obj");
    noise = sound::SoundStore::get().getOgg("res/sounds/teleport.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/teleport.tga");
}

}  // namespace lumenfell::marbolix
