/*
 * Takes a pickup from its id text to its collection: the constructor reads the effect length,
 * update and renderImpl spin the shared model, and hit takes the token out of the level and hands
 * the ball to the subclass's apply. Tokens keep a pointer to their Kind, so it must outlive them.
 */
#include "marbolix/items/Token.h"

#include <GL/gl.h>

#include "marbolix/level/ElementText.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void Token::Kind::load(const char* modelFile, const char* soundFile, const char* textureFile) {
    model = render::ObjLoader::loadObj(modelFile);
    collect = sound::SoundStore::get().getOgg(soundFile);
    texture = render::TextureLoader::get().getTextureLinear(textureFile);
}

Token::Token(Map& level, float cx, float cy, const std::string& id, const Kind& kind)
    : x(cx),
      y(cy),
      shared(&kind),
      bounds(cx, cy, 0.4F),
      zrot(static_cast<float>(Ball::random() * 30.0)),
      map(&level) {
    elementtext::Tokens tokens(id);
    if (tokens.hasMore()) {
        tokens.next(id);
    }
    if (tokens.hasMore()) {
        effectLength = elementtext::intFrom(tokens.next(id), id);
    }
}

std::string Token::idText() const {
    return std::string(shared->word) + "," + std::to_string(effectLength);
}

void Token::update(GlobalEmitter& /*emitter*/, int delta, float /*rx*/, float /*ry*/) {
    // A full turn takes 3600 ms at 0.1 degrees per ms, so one subtraction is enough for a step
    // shorter than that.
    zrot += 0.1F * static_cast<float>(delta);
    if (zrot >= 360.0F) {
        zrot -= 360.0F;
    }
}

void Token::renderImpl(int /*delta*/, bool reflected) {
    glPushMatrix();
    glTranslatef(x, y, 0.5F);
    glRotatef(zrot, 0.0F, 0.0F, 1.0F);
    Map::render(shared->texture, shared->model, nullptr, !reflected);
    glPopMatrix();
}

bool Token::hit(Ball* ball, float /*depth*/) {
    playEffect(shared->collect, 1.0F, 1.0F);
    // The level still owns the token after this call, so apply can go on using its members.
    map->removeItem(*this);
    if (ball != nullptr) {
        apply(*ball);
    }
    return true;
}

}  // namespace lumenfell::marbolix
