/*
 * Runs a drawbridge from standing to flat. createImpl puts a hinge strip into the map; contacts
 * with the strip arrive in FlipBlock::hit, which only sets flags on the bridge and switches the
 * strip's body off. update later reads those flags, removes the strip and moves the angle, and
 * renderOtherImpl turns the plank by that angle. A fall is final: once falling or complete is set,
 * later contacts no longer change the bridge.
 */
#include "marbolix/floors/FallingBridge.h"

#include <GL/gl.h>

#include "marbolix/level/Map.h"
#include "marbolix/physics/Body.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

// A contact deeper than this knocks the drawbridge down.
constexpr float kThresholdAlongX = 0.022F;
constexpr float kThreshold = 0.02F;
// Degrees per millisecond. At 16 ms an update the plank turns 4 degrees, so from 90 it has 2 left
// after 22 updates and is clamped to 0 on the 23rd.
constexpr float kFallRate = 0.25F;
constexpr float kWobbleRate = 0.04F;
// The plank's thickness, whatever the thickness argument.
constexpr float kPlank = -0.2F;

}  // namespace

void FallingBridge::init() {
    noise = sound::SoundStore::get().getOgg("res/sounds/snap.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/crate.tga");
}

FallingBridge::FallingBridge(std::optional<std::string> bridgeId, Map& level, float bx, float by,
                             float bwidth, float bheight, float thickness)
    : Floor(std::move(bridgeId)), map(&level), horizontal(bwidth > bheight) {
    box.set(bx, by, bwidth, bheight);
    // The thickness is kept only so that copy can pass it on; the drawn plank uses kPlank.
    h = -thickness;
}

FallingBridge::FlipBlock::FlipBlock(FallingBridge& owner, Map& level, float x, float y, float width,
                                    float height, float h, Type type)
    : Block(level, x, y, width, height, h, type, false), bridge(owner) {}

bool FallingBridge::FlipBlock::hit(Ball* ball, float depth) {
    if (!bridge.complete && !bridge.falling) {
        // A contact of depth 0.021 knocks down a bridge that runs along y but only wobbles one
        // that runs along x.
        const float threshold = bridge.horizontal ? kThresholdAlongX : kThreshold;
        if (depth > threshold) {
            if (Body* body = getBody()) {
                body->setActive(false);
            }
            // The strip is still executing this method, so its removal from the map is left to the
            // next update.
            bridge.hingeLeaving = true;
            bridge.falling = true;
            // The phase flags may stay set, but update reads them only while wobble is true, and
            // no later contact can set it again. The fall goes on from the angle the wobble had
            // reached.
            bridge.wobble = false;
        } else if (!bridge.wobble) {
            // Lighter contacts during a wobble are ignored, so the swing isn't restarted while the
            // ball keeps leaning on the strip.
            bridge.ang = 90.0F;
            bridge.wobble = true;
            bridge.wobblea = true;
        }
    }
    return Block::hit(ball, depth);
}

std::string FallingBridge::FlipBlock::toString() const {
    return "[FLIP BLOCK: " + Block::toString() + "]";
}

void FallingBridge::createImpl() {
    try {
        std::unique_ptr<FlipBlock> strip;
        if (horizontal) {
            // The strip is 0.1 wide and runs the full length of the hinge edge.
            strip = std::make_unique<FlipBlock>(*this, *map, box.getX(), box.getY(), 0.1F,
                                                box.getHeight(), 0.1F, Block::Type::INVISIBLE);
        } else {
            strip = std::make_unique<FlipBlock>(*this, *map, box.getX(), box.getY(), box.getWidth(),
                                                0.1F, 0.1F, Block::Type::INVISIBLE);
        }
        // The plain pointer must be taken before the move, which hands the strip over and leaves
        // the local pointer empty.
        hinge = strip.get();
        map->addItem(std::move(strip));
    } catch (const std::exception& failure) {
        // If the strip can't be built, the failure is logged and hinge stays null, which update
        // checks for.
        util::Log::log(failure);
    }
}

void FallingBridge::update(GlobalEmitter& /*emitter*/, int delta, float /*rx*/, float /*ry*/) {
    if (hingeLeaving) {
        hingeLeaving = false;
        if (hinge != nullptr) {
            map->removeItem(*hinge);
            hinge = nullptr;
        }
    }
    const float d = static_cast<float>(delta);
    if (falling) {
        ang -= kFallRate * d;
        if (ang < 0.0F) {
            ang = 0.0F;
            complete = true;
            falling = false;
            playEffect(noise, 0.2F, 0.8F);
        }
    }
    // One wobble swings from 90 down to 83, up to 97 and back to 90. At 0.04 degrees per
    // millisecond that is 175 + 350 + 175, about 700 ms. The phases are tested one after another,
    // so on a turning update the next phase also takes its step and cancels the last one.
    if (wobble) {
        if (wobblea) {
            ang -= kWobbleRate * d;
            if (ang < 83.0F) {
                wobblea = false;
                wobbleb = true;
            }
        }
        if (wobbleb) {
            ang += kWobbleRate * d;
            if (ang > 97.0F) {
                wobbleb = false;
                wobblec = true;
            }
        }
        if (wobblec) {
            ang -= kWobbleRate * d;
            if (ang < 90.0F) {
                // Overshoot is dropped so that the plank rests exactly upright.
                ang = 90.0F;
                wobblec = false;
                wobble = false;
            }
        }
    }
}

void FallingBridge::setPresent(bool on) {
    if (on == present) {
        return;
    }
    present = on;
    playEffect(noise, 2.0F, 0.3F);
}

std::unique_ptr<MapElement> FallingBridge::copy(Map& level) const {
    try {
        // The copy starts upright and without a strip, whatever state this bridge is in; it gets
        // its own strip from createImpl.
        return std::make_unique<FallingBridge>(id, level, box.getX(), box.getY(), box.getWidth(),
                                               box.getHeight(), -h);
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        return nullptr;
    }
}

void FallingBridge::renderOtherImpl(int /*delta*/, bool /*reflected*/) {
    glPushMatrix();
    // The top and the underside are wound the same way, so with culling on one of them would
    // vanish. Culling is switched on again afterwards regardless of its earlier state.
    glDisable(GL_CULL_FACE);
    if (horizontal) {
        glTranslatef(box.getX(), box.getY() + box.getHeight() / 2.0F, 0.0F);
        // The signs differ so that both kinds of plank rise towards +z: at 90 degrees a point w
        // along x, or hh along y, ends up at that height above the hinge.
        glRotatef(-ang, 0.0F, 1.0F, 0.0F);
    } else {
        glTranslatef(box.getX() + box.getWidth() / 2.0F, box.getY(), 0.0F);
        glRotatef(ang, 1.0F, 0.0F, 0.0F);
    }
    if (texture != nullptr) {
        texture->bind();
    }
    top.draw([this] { renderBox(); });
    glEnable(GL_CULL_FACE);
    glPopMatrix();
}

// No angle enters the geometry, so one recording serves the whole fall. The top lies at z = 0 and
// the plank reaches down to kPlank; when it stands, that thickness turns inwards over the
// rectangle. The end at the hinge has no face.
void FallingBridge::renderBox() {
    const float w = box.getWidth();
    const float hh = box.getHeight();
    const auto corner = [](float u, float v, float cx, float cy, float cz) {
        glTexCoord2f(u, v);
        glVertex3f(cx, cy, cz);
    };
    glBegin(GL_QUADS);
    if (!horizontal) {
        const float l = -w / 2.0F;
        const float r = w / 2.0F;
        glNormal3f(0.0F, 0.0F, 1.0F);
        corner(0, 0, l, 0, 0);
        corner(1, 0, l, hh, 0);
        corner(1, 1, r, hh, 0);
        corner(0, 1, r, 0, 0);
        glNormal3f(0.0F, 0.0F, -1.0F);
        corner(0, 0, l, 0, kPlank);
        corner(1, 0, l, hh, kPlank);
        corner(1, 1, r, hh, kPlank);
        corner(0, 1, r, 0, kPlank);
        glNormal3f(0.0F, 0.0F, -1.0F);
        corner(0, 0, l, hh, 0);
        corner(1, 0, l, hh, kPlank);
        corner(1, 1, r, hh, kPlank);
        corner(0, 1, r, hh, 0);
        glNormal3f(0.0F, 0.0F, -1.0F);
        corner(0, 0, l, 0, kPlank);
        corner(1, 0, l, hh, kPlank);
        corner(1, 1, l, hh, 0);
        corner(0, 1, l, 0, 0);
        glNormal3f(0.0F, 0.0F, -1.0F);
        corner(0, 0, r, 0, kPlank);
        corner(1, 0, r, hh, kPlank);
        corner(1, 1, r, hh, 0);
        corner(0, 1, r, 0, 0);
    } else {
        const float l = -hh / 2.0F;
        const float r = hh / 2.0F;
        // The long sides take their texture from the place in the level: a plank from x = 4 to 8
        // runs from u = 2 to 4, two repeats.
        const float u0 = box.getX() * 0.5F;
        const float u1 = box.getX2() * 0.5F;
        const float v0 = box.getY() * 0.5F;
        const float v1 = box.getY2() * 0.5F;
        glNormal3f(0.0F, 0.0F, 1.0F);
        corner(0, 0, 0, l, 0);
        corner(1, 0, w, l, 0);
        corner(1, 1, w, r, 0);
        corner(0, 1, 0, r, 0);
        glNormal3f(0.0F, 0.0F, -1.0F);
        corner(0, 0, 0, l, kPlank);
        corner(1, 0, w, l, kPlank);
        corner(1, 1, w, r, kPlank);
        corner(0, 1, 0, r, kPlank);
        glNormal3f(0.0F, 0.0F, -1.0F);
        corner(0, 0, w, l, kPlank);
        corner(1, 0, w, l, 0);
        corner(1, 1, w, r, 0);
        corner(0, 1, w, r, kPlank);
        glNormal3f(0.0F, 0.0F, -1.0F);
        corner(u0, v0, 0, l, kPlank);
        corner(u1, v0, w, l, kPlank);
        corner(u1, v1, w, l, 0);
        corner(u0, v1, 0, l, 0);
        glNormal3f(0.0F, 0.0F, -1.0F);
        corner(u0, v0, 0, r, kPlank);
        corner(u1, v0, w, r, kPlank);
        corner(u1, v1, w, r, 0);
        corner(u0, v1, 0, r, 0);
    }
    glEnd();
}

}  // namespace lumenfell::marbolix
