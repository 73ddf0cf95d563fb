#include "marbolix/items/Switch.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void Switch::init() {
    click = sound::SoundStore::get().getOgg("res/sounds/switchclick2.ogg");
    model = render::ObjLoader::loadObj("res/switch.obj");
    blueTexture = render::TextureLoader::get().getTextureLinear("res/blueswitch.tga");
    blueTextureOn = render::TextureLoader::get().getTextureLinear("res/blueswitch-on.tga");
    redTexture = render::TextureLoader::get().getTextureLinear("res/redswitch.tga");
    redTextureOn = render::TextureLoader::get().getTextureLinear("res/redswitch-on.tga");
    particle = render::TextureLoader::get().getTextureLinear("res/particle1.tga");
}

}  // namespace lumenfell::marbolix
