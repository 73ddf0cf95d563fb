#include "marbolix/items/Fence.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void Fence::init() {
    model = render::ObjLoader::loadObj("res/leccy.obj");
    spark = sound::SoundStore::get().getOgg("res/sounds/spark.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/metal.tga");
}

}  // namespace lumenfell::marbolix
