#include "marbolix/floors/MovingBlock.h"

#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void MovingBlock::init() {
    thud = sound::SoundStore::get().getOgg("res/sounds/thud.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/metal.tga");
}

}  // namespace lumenfell::marbolix
