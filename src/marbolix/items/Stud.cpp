#include "marbolix/items/Stud.h"

#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

Stud::Stud(Map& /*level*/, float cx, float cy, std::optional<std::string> text)
    : x(cx), y(cy), id(std::move(text)), bounds(cx, cy, 0.4F) {}

std::unique_ptr<MapElement> Stud::copy(Map& level) const {
    return std::make_unique<Stud>(level, x, y, id);
}

void Stud::init() {
    texture = render::TextureLoader::get().getTextureLinear("res/metal.tga");
    model = render::ObjLoader::loadObj("res/ball.obj");
}

}  // namespace lumenfell::marbolix
