#include "marbolix/floors/Cylinder.h"

#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

void Cylinder::init() {
    texture = render::TextureLoader::get().getTextureLinear("res/crate.tga");
}

}  // namespace lumenfell::marbolix
