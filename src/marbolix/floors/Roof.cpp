/*
 * Draws a crate slab through a display list that destroy releases, and copies it from the
 * rectangle and thickness it was built with.
 */
#include "marbolix/floors/Roof.h"

#include <GL/gl.h>

#include "marbolix/floors/Block.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

// The slab's underside, above the board.
constexpr float kBase = 0.9F;

}  // namespace

void Roof::init() {
    crate = render::TextureLoader::get().getTextureLinear("res/crate.tga");
}

Roof::Roof(Map& /*map*/, float x, float y, float width, float height, float thickness)
    : box(x, y, width, height), h(thickness) {}

std::unique_ptr<MapElement> Roof::copy(Map& map) const {
    try {
        return std::make_unique<Roof>(map, box.getX(), box.getY(), box.getWidth(), box.getHeight(),
                                      h);
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        return nullptr;
    }
}

void Roof::destroy() {
    list.release();
}

void Roof::renderImpl(int /*delta*/, bool /*reflected*/) {
    if (crate != nullptr) {
        crate->bind();
    }
    // The slab's coordinates go straight into the geometry, so no translation is needed. renderBox
    // is virtual, so a derived roof's own shape is what gets drawn.
    list.draw([this] { renderBox(box, h); });
}

void Roof::renderBox(const AABox& slab, float thickness) {
    Block::renderSolid(slab, kBase, thickness, true);
}

}  // namespace lumenfell::marbolix
