#include "marbolix/items/Fuggle.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void Fuggle::init() {
    spark = sound::SoundStore::get().getOgg("res/sounds/spark.ogg");
    pop = sound::SoundStore::get().getOgg("res/sounds/ballpop.ogg");
    normal = render::TextureLoader::get().getTextureLinear("res/fuggle.tga");
    electro = render::TextureLoader::get().getTextureLinear("res/efuggle.tga");
    model = render::ObjLoader::loadObj("res/fuggle.obj");
    modelbase = render::ObjLoader::loadObj("res/fuggle-base.obj");
}

}  // namespace lumenfell::marbolix
