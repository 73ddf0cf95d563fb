#include "marbolix/floors/FallingBridge.h"

#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void FallingBridge::init() {
    noise = sound::SoundStore::get().getOgg("res/sounds/snap.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/crate.tga");
}

}  // namespace lumenfell::marbolix
