#include "marbolix/items/Spikes.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void Spikes::init() {
    snap = sound::SoundStore::get().getOgg("res/sounds/snap.ogg");
    model = render::ObjLoader::loadObj("res/spikes.obj");
    model2 = render::ObjLoader::loadObj("res/spikesin.obj");
    texture = render::TextureLoader::get().getTextureLinear("res/metal.tga");
}

}  // namespace lumenfell::marbolix
