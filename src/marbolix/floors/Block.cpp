#include "marbolix/floors/Block.h"

#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void Block::init() {
    slide = sound::SoundStore::get().getOgg("res/sounds/doorslide.ogg");
    crate = render::TextureLoader::get().getTextureLinear("res/crate.tga");
    metal = render::TextureLoader::get().getTextureLinear("res/metal.tga");
    redwall = render::TextureLoader::get().getTextureLinear("res/redwall.tga");
    bluewall = render::TextureLoader::get().getTextureLinear("res/bluewall.tga");
    yellowwall = render::TextureLoader::get().getTextureLinear("res/yellowwall.tga");
}

}  // namespace lumenfell::marbolix
