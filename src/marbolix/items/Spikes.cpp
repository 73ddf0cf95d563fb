/*
 * Runs a block whose spikes flip in and out on a timer, backed by a second body that is active
 * only while they are out. The constructor reads the angle and first delay from the text and
 * registers that body with the map. From then on update drives everything: it flips the state,
 * switches the body and tests the balls once, at the moment the spikes emerge.
 */
#include "marbolix/items/Spikes.h"

#include <GL/gl.h>

#include "marbolix/floors/Floor.h"
#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/ElementText.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

namespace {

// The spike area: 0.4 wide, centred on the block's side, from its face out to 0.9
// from the centre.
std::optional<AABox> spikeArea(float x, float y, float angle) {
    // Exact comparison works because float holds these four whole numbers exactly; 89.9 or 360
    // gets no area. At angle 0 the box starts at x + 0.3, the block's face, and is 0.6 long, so it
    // ends at x + 0.9.
    if (angle == 0.0F) {
        return AABox(x + 0.3F, y - 0.2F, 0.6F, 0.4F);
    }
    if (angle == 90.0F) {
        return AABox(x - 0.2F, y + 0.3F, 0.4F, 0.6F);
    }
    if (angle == 180.0F) {
        return AABox(x - 0.9F, y - 0.2F, 0.6F, 0.4F);
    }
    if (angle == 270.0F) {
        return AABox(x - 0.2F, y - 0.9F, 0.4F, 0.6F);
    }
    return std::nullopt;
}

}  // namespace

Spikes::Spikes(Map& level, float cx, float cy, const std::string& text)
    : x(cx), y(cy), data(text), map(&level), blockBounds(cx - 0.3F, cy - 0.3F, 0.6F, 0.6F) {
    elementtext::Tokens tokens(data);
    // The first token is the name and is skipped. Either number may be left out, which keeps angle
    // 0 or timer 0.
    if (tokens.hasMore()) {
        tokens.next(data);
    }
    if (tokens.hasMore()) {
        ang = elementtext::floatFrom(tokens.next(data), data);
    }
    if (tokens.hasMore()) {
        timer = elementtext::intFrom(tokens.next(data), data);
    }
    outerBounds = spikeArea(x, y, ang);
    if (outerBounds) {
        bodyOut.emplace(*outerBounds);
        level.addBody(*bodyOut, *this);
        // The body is registered once and afterwards only switched; it starts inactive to match
        // spikesOut being false.
        bodyOut->setActive(false);
    }
}

void Spikes::createImpl() {
    // Room for every ball before the first burst test.
    balls.reserve(map->getBalls().size());
}

void Spikes::update(GlobalEmitter& /*emitter*/, int delta, float /*rx*/, float /*ry*/) {
    items::runDown(timer, delta);
    if (timer >= 0) {
        return;
    }
    playEffect(snap, 2.0F, 0.5F);
    spikesOut = !spikesOut;
    // The overshoot below zero is dropped, so each wait starts from the full interval.
    timer = kInterval;
    // Spikes without an area still snap and swap models, but have nothing to switch or test.
    if (!bodyOut) {
        return;
    }
    bodyOut->setActive(spikesOut);
    if (!spikesOut) {
        return;
    }
    map->getElements(balls);
    for (Ball* ball : balls) {
        // One result object serves the whole loop, so it is cleared first; otherwise a hit on one
        // ball could carry over to the next.
        result.missed();
        // bodyOut is filled only when outerBounds is, so the check above covers this dereference
        // too.
        outerBounds->collides(0.0F, 0.0F, *ball->getShape(), false, result);
        if (result.collided()) {
            ball->pop();
        }
    }
}

void Spikes::renderImpl(int /*delta*/, bool reflected) {
    glPushMatrix();
    glTranslatef(x, y, 0.0F);
    glRotatef(ang, 0.0F, 0.0F, 1.0F);
    Map::render(texture, spikesOut ? model : model2, nullptr, !reflected, 1.03F);
    glPopMatrix();
}

std::unique_ptr<MapElement> Spikes::copy(Map& level) const {
    return items::guardedCopy([&] { return std::make_unique<Spikes>(level, x, y, data); });
}

void Spikes::init() {
    snap = sound::SoundStore::get().getOgg("res/sounds/snap.ogg");
    model = render::ObjLoader::loadObj("res/spikes.obj");
    model2 = render::ObjLoader::loadObj("res/spikesin.obj");
    texture = render::TextureLoader::get().getTextureLinear("res/metal.tga");
}

}  // namespace lumenfell::marbolix
