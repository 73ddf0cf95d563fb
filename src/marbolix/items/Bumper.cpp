#include "marbolix/items/Bumper.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void Bumper::init() {
    thud = sound::SoundStore::get().getOgg("res/sounds/thud.ogg");
    model = render::ObjLoader::loadObj("res/bumper.obj");
    texture = render::TextureLoader::get().getTextureLinear("res/bumper.tga");
}

}  // namespace lumenfell::marbolix
