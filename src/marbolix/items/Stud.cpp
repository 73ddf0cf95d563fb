#include "marbolix/items/Stud.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

void Stud::init() {
    texture = render::TextureLoader::get().getTextureLinear("res/metal.tga");
    model = render::ObjLoader::loadObj("res/ball.obj");
}

}  // namespace lumenfell::marbolix
