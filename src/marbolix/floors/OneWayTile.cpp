#include "marbolix/floors/OneWayTile.h"

#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

void OneWayTile::init() {
    texture = render::TextureLoader::get().getTextureLinear("res/oneway.tga");
}

}  // namespace lumenfell::marbolix
