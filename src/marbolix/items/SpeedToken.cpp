#include "marbolix/items/SpeedToken.h"

#include "marbolix/play/Ball.h"
#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void SpeedToken::apply(Ball& ball) const {
    ball.speedUp(getEffectLength());
}

std::unique_ptr<MapElement> SpeedToken::copy(Map& level) const {
    return std::make_unique<SpeedToken>(level, x, y, idText("speed"));
}

void SpeedToken::init() {
    model = render::ObjLoader::loadObj("res/shrink.obj");
    collect = sound::SoundStore::get().getOgg("res/sounds/speedup.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/fast.tga");
}

}  // namespace lumenfell::marbolix
