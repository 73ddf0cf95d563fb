/*
 * Runs a one-shot button that raises the doors of its colour. The first hit sets pressed, plays
 * the click and gives each matching block a new target height; drawing then reads pressed to
 * choose between a dim face and a lit one with a glow. Nothing resets pressed, but a copy starts
 * unpressed.
 */
#include "marbolix/items/Switch.h"

#include <GL/gl.h>

#include "marbolix/floors/Block.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/Map.h"
#include "render/models/obj/ObjLoader.h"
#include "render/models/obj/ObjModel.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

Switch::Switch(Map& level, float cx, float cy, int switchType)
    : bounds(cx, cy, kRadius), x(cx), y(cy), map(&level), type(switchType) {}

void Switch::createImpl() {
    map->getElements(blocks);
}

bool Switch::hit(Ball* /*ball*/, float /*depth*/) {
    // Later contacts stop here, so the click and the door search happen once.
    if (pressed) {
        return false;
    }
    pressed = true;
    playEffect(click, 0.7F, 0.8F);
    // A type other than RED maps to blue here; the type test inside the loop keeps an unknown type
    // from opening the blue doors.
    const Block::Type doors = type == RED ? Block::Type::RED : Block::Type::BLUE;
    // Fetched again so that the list matches the map at the moment of the press.
    map->getElements(blocks);
    for (Block* block : blocks) {
        if ((type == RED || type == BLUE) && block->getType() == doors) {
            block->setTargetZ(kOpenHeight);
        }
    }
    return false;
}

void Switch::renderImpl(int /*delta*/, bool reflected) {
    render::Texture::bindNone();
    if (reflected) {
        // The reflected pass shows only an unpressed button, untextured because of the bindNone
        // above.
        if (!pressed) {
            glTranslatef(x, y, 0.0F);
            model->render();
            glTranslatef(-x, -y, 0.0F);
        }
        return;
    }
    // Textures are looked up here: level templates are read before they exist.
    render::Texture* const face = type == RED ? redTexture : blueTexture;
    render::Texture* const faceOn = type == RED ? redTextureOn : blueTextureOn;
    glEnable(GL_BLEND);
    if (!pressed) {
        face->bind();
        glColor4f(0.3F, 0.3F, 0.3F, 1.0F);
    } else {
        particle->bind();
        if (type == RED) {
            glColor4f(1.0F, 0.0F, 0.0F, 0.8F);
        } else {
            glColor4f(0.0F, 0.0F, 1.0F, 0.8F);
        }
        items::drawFlatQuad(x, y, 1.0F, 0.01F);
        // GL_ONE adds the lit face's colour without scaling it by its alpha. The usual blend
        // function is put back once the model is drawn.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glColor3f(1.0F, 1.0F, 1.0F);
        faceOn->bind();
    }
    glTranslatef(x, y, 0.0F);
    model->render();
    // The move is undone by hand instead of with a matrix push, so model->render() must leave the
    // matrix as it found it.
    glTranslatef(-x, -y, 0.0F);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
}

std::unique_ptr<MapElement> Switch::copy(Map& level) const {
    return items::guardedCopy([&] { return std::make_unique<Switch>(level, x, y, type); });
}

void Switch::init() {
    click = sound::SoundStore::get().getOgg("res/sounds/switchclick2.ogg");
    model = render::ObjLoader::loadObj("res/switch.obj");
    blueTexture = render::TextureLoader::get().getTextureLinear("res/blueswitch.tga");
    blueTextureOn = render::TextureLoader::get().getTextureLinear("res/blueswitch-on.tga");
    redTexture = render::TextureLoader::get().getTextureLinear("res/redswitch.tga");
    redTextureOn = render::TextureLoader::get().getTextureLinear("res/redswitch-on.tga");
    particle = render::TextureLoader::get().getTextureLinear("res/particle1.tga");
}

}  // namespace lumenfell::marbolix
