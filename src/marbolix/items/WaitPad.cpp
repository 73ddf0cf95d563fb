#include "marbolix/items/WaitPad.h"

#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

void WaitPad::init() {
    texture = render::TextureLoader::get().getTextureLinear("res/opener.tga");
}

}  // namespace lumenfell::marbolix
