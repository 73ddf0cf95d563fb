#include "marbolix/items/Fan.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

void Fan::init() {
    model2 = render::ObjLoader::loadObj("res/fan_base.obj");
    model1 = render::ObjLoader::loadObj("res/fan_blades.obj");
    texture = render::TextureLoader::get().getTextureLinear("res/fan.tga");
}

}  // namespace lumenfell::marbolix
