#include "marbolix/items/Fuggle.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

Fuggle::Fuggle(Map& /*level*/, float cx, float cy, std::optional<std::string> text)
    : x(cx), y(cy), id(std::move(text)), bounds(cx, cy, 0.4F) {}

bool Fuggle::hit(Ball& /*ball*/, float /*depth*/) {
    return false;
}

std::unique_ptr<MapElement> Fuggle::copy(Map& level) const {
    return std::make_unique<Fuggle>(level, x, y, id);
}

void Fuggle::init() {
    spark = sound::SoundStore::get().getOgg("res/sounds/spark.ogg");
    pop = sound::SoundStore::get().getOgg("res/sounds/ballpop.ogg");
    normal = render::TextureLoader::get().getTextureLinear("res/fuggle.tga");
    electro = render::TextureLoader::get().getTextureLinear("res/efuggle.tga");
    model = render::ObjLoader::loadObj("res/fuggle.obj");
    modelbase = render::ObjLoader::loadObj("res/fuggle-base.obj");
}

}  // namespace lumenfell::marbolix
