/*
 * Sets a board element at its floor's height, brackets its drawing with that lift, and holds two
 * small helpers shared by elements.
 */
#include "marbolix/level/MapElement.h"

#include <GL/gl.h>

#include "marbolix/floors/Floor.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/level/Map.h"
#include "sound/Sound.h"

namespace lumenfell::marbolix {

void MapElement::create(Map& map) {
    Shape* shape = getShape();
    if (shape != nullptr && asFloor() == nullptr) {
        // A shape with no floor under it leaves zoffset as it was, and createImpl below already
        // sees the height found here.
        if (const Floor* floor = map.getHighestFloor(nullptr, *shape)) {
            zoffset = floor->getZ();
        }
    }
    createImpl();
}

void MapElement::render(int delta, bool reflected) {
    const float lift = reflected ? -zoffset : zoffset;
    glTranslatef(0.0F, 0.0F, lift);
    renderImpl(delta, reflected);
    // The opposite translation undoes the lift without a matrix stack, so renderImpl has to leave
    // the matrix as it found it.
    glTranslatef(0.0F, 0.0F, -lift);
}

void MapElement::renderOther(int delta, bool reflected) {
    const float lift = reflected ? -zoffset : zoffset;
    glTranslatef(0.0F, 0.0F, lift);
    renderOtherImpl(delta, reflected);
    glTranslatef(0.0F, 0.0F, -lift);
}

Circle& MapElement::noBounds() {
    static Circle bounds(10000.0F, 10000.0F, 0.0F);
    return bounds;
}

void playEffect(sound::Sound* sound, float pitch, float gain) {
    if (sound != nullptr) {
        sound->playAsSoundEffect(pitch, gain);
    }
}

}  // namespace lumenfell::marbolix
