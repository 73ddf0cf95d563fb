#include "marbolix/items/ShrinkToken.h"

#include "marbolix/play/Ball.h"
#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void ShrinkToken::apply(Ball& ball) const {
    ball.shrink(getEffectLength());
}

std::unique_ptr<MapElement> ShrinkToken::copy(Map& level) const {
    return std::make_unique<ShrinkToken>(level, x, y, idText("shrink"));
}

void ShrinkToken::init() {
    model = render::ObjLoader::loadObj("res/shrink.obj");
    collect = sound::SoundStore::get().getOgg("res/sounds/shrink.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/shrink.tga");
}

}  // namespace lumenfell::marbolix
