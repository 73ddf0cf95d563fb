/*
 * Turns the optional radius in the id into a metal dome whose collision circle and drawn size come
 * from the same number.
 */
#include "marbolix/items/Stud.h"

#include <GL/gl.h>

#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/ElementText.h"
#include "render/models/obj/ObjLoader.h"
#include "render/models/obj/ObjModel.h"
#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

namespace {

// A missing id, or one holding only the name, gives the default; "stud,0.2" skips the name and
// returns 0.2.
float radiusFrom(const std::optional<std::string>& id) {
    if (!id) {
        return Stud::kDefaultRadius;
    }
    elementtext::Tokens tokens(*id);
    if (tokens.hasMore()) {
        tokens.next(*id);
    }
    return tokens.hasMore() ? elementtext::floatFrom(tokens.next(*id), *id) : Stud::kDefaultRadius;
}

}  // namespace

// Members initialise in declaration order, so bounds reads the text before id moves it away. Keep
// bounds ahead of id in the class, or the radius would be parsed from a moved-from string.
Stud::Stud(Map& /*level*/, float cx, float cy, std::optional<std::string> text)
    : bounds(cx, cy, radiusFrom(text)),
      x(cx),
      y(cy),
      id(std::move(text)),
      rad(bounds.getRadius()) {}

void Stud::renderImpl(int /*delta*/, bool /*reflected*/) {
    // The sphere (radius 0.4) is centred on the floor, so a dome shows above it.
    const float scale = rad / kDefaultRadius;
    texture->bind();
    glPushMatrix();
    glTranslatef(x, y, 0.0F);
    glScalef(scale, scale, scale);
    model->render();
    glPopMatrix();
}

std::unique_ptr<MapElement> Stud::copy(Map& level) const {
    return items::guardedCopy([&] { return std::make_unique<Stud>(level, x, y, id); });
}

void Stud::init() {
    texture = render::TextureLoader::get().getTextureLinear("res/metal.tga");
    model = render::ObjLoader::loadObj("res/ball.obj");
}

}  // namespace lumenfell::marbolix
