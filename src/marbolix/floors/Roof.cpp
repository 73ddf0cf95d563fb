#include "marbolix/floors/Roof.h"

#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

void Roof::init() {
    crate = render::TextureLoader::get().getTextureLinear("res/crate.tga");
}

}  // namespace lumenfell::marbolix
