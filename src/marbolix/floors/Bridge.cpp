#include "marbolix/floors/Bridge.h"

#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void Bridge::init() {
    noise = sound::SoundStore::get().getOgg("res/sounds/teleport.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/plasma.tga");
}

}  // namespace lumenfell::marbolix
