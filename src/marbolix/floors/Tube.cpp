#include "marbolix/floors/Tube.h"

#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void Tube::init() {
    noise = sound::SoundStore::get().getOgg("res/sounds/teleport.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/tube.tga");
}

}  // namespace lumenfell::marbolix
