/*
 * Sets up and draws a fixed, solid post whose texture depends on how its text ends. It has no
 * behaviour over time here: the constructor settles everything, and renderImpl only reads it.
 */
#include "marbolix/items/Peg.h"

#include <GL/gl.h>

#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/Map.h"
#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

// The texture pointer is copied here, so init must run first. Metal stays unless the text ends in
// one of the three colour words, and no text can end in two of them.
Peg::Peg(Map& /*level*/, float cx, float cy, const std::string& text)
    : x(cx), y(cy), data(text), bounds(cx, cy, kRadius), texture(metal) {
    if (data.ends_with("yellow")) {
        texture = yellowwall;
    }
    if (data.ends_with("red")) {
        texture = redwall;
    }
    if (data.ends_with("blue")) {
        texture = bluewall;
    }
}

void Peg::renderImpl(int /*delta*/, bool reflected) {
    glPushMatrix();
    glTranslatef(x, y, 0.0F);
    // The post is drawn wider than it stands: the solid circle is the slim core.
    glScalef(1.5F, 1.5F, 1.5F);
    Map::render(texture, model, nullptr, !reflected);
    glPopMatrix();
}

// The whole text is passed on, so the copy picks the same texture again.
std::unique_ptr<MapElement> Peg::copy(Map& level) const {
    return items::guardedCopy([&] { return std::make_unique<Peg>(level, x, y, data); });
}

void Peg::init() {
    model = render::ObjLoader::loadObj("res/leccy.obj");
    metal = render::TextureLoader::get().getTextureLinear("res/metal.tga");
    redwall = render::TextureLoader::get().getTextureLinear("res/redpeg.tga");
    bluewall = render::TextureLoader::get().getTextureLinear("res/bluepeg.tga");
    yellowwall = render::TextureLoader::get().getTextureLinear("res/yellowpeg.tga");
}

}  // namespace lumenfell::marbolix
