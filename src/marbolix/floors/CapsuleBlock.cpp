#include "marbolix/floors/CapsuleBlock.h"

#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

void CapsuleBlock::init() {
    crate = render::TextureLoader::get().getTextureLinear("res/wood2.tga");
}

}  // namespace lumenfell::marbolix
