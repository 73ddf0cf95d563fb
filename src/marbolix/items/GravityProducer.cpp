#include "marbolix/items/GravityProducer.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

void GravityProducer::init() {
    model3 = render::ObjLoader::loadObj("res/g_base.obj");
    model1 = render::ObjLoader::loadObj("res/g_centre.obj");
    model2 = render::ObjLoader::loadObj("res/g_cover.obj");
    texture = render::TextureLoader::get().getTextureLinear("res/metal.tga");
}

}  // namespace lumenfell::marbolix
