/*
 * Resolves a floor style's texture path through the texture store, with linear filtering.
 */
#include "marbolix/floors/FloorStyle.h"

#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

render::Texture* FloorStyle::getTexture() const {
    return render::TextureLoader::get().getTextureLinear(ref_);
}

}  // namespace lumenfell::marbolix
