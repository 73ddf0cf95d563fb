#include "marbolix/items/Peg.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

void Peg::init() {
    model = render::ObjLoader::loadObj("res/leccy.obj");
    metal = render::TextureLoader::get().getTextureLinear("res/metal.tga");
    redwall = render::TextureLoader::get().getTextureLinear("res/redpeg.tga");
    bluewall = render::TextureLoader::get().getTextureLinear("res/bluepeg.tga");
    yellowwall = render::TextureLoader::get().getTextureLinear("res/yellowpeg.tga");
}

}  // namespace lumenfell::marbolix
