/*
 * Runs a floor plate that flips when a ball touches it and opens the doors of its colour while the
 * map's plates of that colour are all on. The flip happens in hit, which then polls the plates and
 * sets the door heights; no plate stores the group's result. Between flips, update runs the
 * cooldown down and watches for the ball to leave, and hit needs both before it flips again.
 */
#include "marbolix/items/ToggleSwitch.h"

#include <GL/gl.h>

#include <cmath>

#include "marbolix/floors/Floor.h"
#include "marbolix/items/ItemSupport.h"
#include "marbolix/items/Switch.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

// The id is searched as plain text: "red" anywhere means red, anything else blue, and "on"
// anywhere starts the plate on. No other word in the id may contain those letters by chance.
ToggleSwitch::ToggleSwitch(Map& level, float cx, float cy, const std::string& text)
    : bounds(cx, cy, 0.2F),
      x(cx),
      y(cy),
      map(&level),
      type(text.find("red") != std::string::npos ? RED : BLUE),
      id(text),
      state(text.find("on") != std::string::npos) {}

void ToggleSwitch::createImpl() {
    map->getElements(switchs);
    map->getElements(blocks);
}

void ToggleSwitch::update(GlobalEmitter& /*emitter*/, int delta, float /*rx*/, float /*ry*/) {
    items::runDown(lastUp, delta);
    // Leaving along one axis is enough, so the zone is a square around the plate. Only the ball
    // that last flipped it is watched, and its pointer is kept between steps, so that ball must
    // outlive the wait.
    if (!clear && ball != nullptr &&
        (std::fabs(ball->getX() - x) > kClearDistance ||
         std::fabs(ball->getY() - y) > kClearDistance)) {
        clear = true;
    }
}

bool ToggleSwitch::hit(Ball* touching, float /*depth*/) {
    // Both conditions are needed: without clear, a ball resting on the plate would flip it again
    // after each cooldown.
    if (!(lastUp < 0 && clear) || touching == nullptr) {
        return true;
    }
    lastUp = kCooldown;
    clear = false;
    // Flipped before the scan below, so that the scan sees this plate's new state.
    state = !state;
    ball = touching;
    playEffect(collect, 0.5F, 0.6F);

    // One matching plate that is off is enough to clear this: with two of three red plates on, the
    // red doors stay down.
    bool all = true;
    map->getElements(switchs);
    for (const ToggleSwitch* plate : switchs) {
        if (plate->type == type) {
            all = all && plate->state;
        }
    }
    map->getElements(blocks);
    for (Block* block : blocks) {
        if (block->getType() == type) {
            // Unlike a Switch, this can be undone: turning one plate off sends the doors back to
            // height 0.
            block->setTargetZ(all ? Switch::kOpenHeight : 0.0F);
        }
    }
    if (all) {
        playEffect(collect, 2.0F, 1.0F);
    }
    return true;
}

render::Texture* ToggleSwitch::faceTexture() const {
    // Looked up when drawn: level templates are read before the textures exist.
    if (type == RED) {
        return state ? redOn : redOff;
    }
    return state ? blueOn : blueOff;
}

void ToggleSwitch::renderImpl(int /*delta*/, bool reflected) {
    if (reflected) {
        return;
    }
    glPushMatrix();
    glTranslatef(x, y, 0.01F);
    glEnable(GL_BLEND);
    faceTexture()->bind();
    items::drawFlatQuad(0.5F, 0.02F);
    glDisable(GL_BLEND);
    glColor4f(1.0F, 1.0F, 1.0F, 0.5F);
    glPopMatrix();
}

void ToggleSwitch::renderOtherImpl(int /*delta*/, bool reflected) {
    if (reflected) {
        return;
    }
    glPushMatrix();
    glTranslatef(x, y, 0.01F);
    glEnable(GL_BLEND);
    // Only a plate that is on glows, but the blend and colour resets below run either way.
    if (state) {
        particle->bind();
        if (type == RED) {
            glColor4f(1.0F, 0.5F, 0.5F, 1.0F);
        } else {
            glColor4f(0.5F, 0.5F, 1.0F, 1.0F);
        }
        items::drawFlatQuad(0.6F, 0.2F);
    }
    glDisable(GL_BLEND);
    glColor4f(1.0F, 1.0F, 1.0F, 0.5F);
    glPopMatrix();
}

// Built from the id, so the copy starts in the state the text gives, not the current one, and
// remembers no ball.
std::unique_ptr<MapElement> ToggleSwitch::copy(Map& level) const {
    return std::make_unique<ToggleSwitch>(level, x, y, id);
}

void ToggleSwitch::init() {
    blueOff = render::TextureLoader::get().getTextureLinear("res/blueswitch.tga");
    blueOn = render::TextureLoader::get().getTextureLinear("res/blueswitch-on.tga");
    redOff = render::TextureLoader::get().getTextureLinear("res/redswitch.tga");
    redOn = render::TextureLoader::get().getTextureLinear("res/redswitch-on.tga");
    particle = render::TextureLoader::get().getTextureLinear("res/particle1.tga");
    collect = sound::SoundStore::get().getOgg("res/sounds/collect.ogg");
}

}  // namespace lumenfell::marbolix
