#include "marbolix/items/ExitItem.h"

#include "marbolix/play/Ball.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

ExitItem::ExitItem(Map& level, float cx, float cy, std::optional<std::string> id)
    : map(&level), x(cx), y(cy), target(std::move(id)), bounds(cx, cy, 0.4F) {
    body.setActive(false);
}

void ExitItem::show() {
    playEffect(appear, 1.0F, 0.7F);
    body.setActive(true);
    shown = true;
}

bool ExitItem::hit(Ball* ball, float /*depth*/) {
    if (ball != nullptr && !ball->throughExit()) {
        ball->complete(*this);
    }
    return true;
}

std::unique_ptr<MapElement> ExitItem::copy(Map& level) const {
    return std::make_unique<ExitItem>(level, x, y, target);
}

void ExitItem::init() {
    ring = render::TextureLoader::get().getTextureLinear("res/ring.tga");
    arrow = render::ObjLoader::loadObj("res/arrow.obj");
    appear = sound::SoundStore::get().getOgg("res/sounds/appear.ogg");
}

}  // namespace lumenfell::marbolix
