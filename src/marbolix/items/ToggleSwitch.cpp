#include "marbolix/items/ToggleSwitch.h"

#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void ToggleSwitch::init() {
    blueOff = render::TextureLoader::get().getTextureLinear("res/blueswitch.tga");
    blueOn = render::TextureLoader::get().getTextureLinear("res/blueswitch-on.tga");
    redOff = render::TextureLoader::get().getTextureLinear("res/redswitch.tga");
    redOn = render::TextureLoader::get().getTextureLinear("res/redswitch-on.tga");
    particle = render::TextureLoader::get().getTextureLinear("res/particle1.tga");
    collect = sound::SoundStore::get().getOgg("res/sounds/collect.ogg");
}

}  // namespace lumenfell::marbolix
