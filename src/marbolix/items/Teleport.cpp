#include "marbolix/items/Teleport.h"

#include "marbolix/level/ElementText.h"
#include "marbolix/play/Ball.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

Teleport::Teleport(Map& /*level*/, const std::string& text, float cx, float cy)
    : id(text), x(cx), y(cy), number(0), bounds(cx, cy, 0.0F) {
    elementtext::Tokens tokens(id);
    tokens.next(id);
    number = elementtext::intFrom(tokens.next(id), id);
}

bool Teleport::hit(Ball* ball, float /*depth*/) {
    if (ball != nullptr && ball->getLastTeleport() != this) {
        ball->teleport(*this);
    }
    return true;
}

std::unique_ptr<MapElement> Teleport::copy(Map& level) const {
    return std::make_unique<Teleport>(level, id, x, y);
}

void Teleport::init() {
    model = render::ObjLoader::loadObj("res/teleport.obj");
    noise = sound::SoundStore::get().getOgg("res/sounds/teleport.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/teleport.tga");
}

}  // namespace lumenfell::marbolix
