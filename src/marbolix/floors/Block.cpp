/*
 * Moves, fades and draws box walls. setTargetZ() only stores where a block should go; update()
 * carries z there step by step, asks the map whether the way is clear, and then switches the body
 * on or off by the height reached. hit() notes the ball inside a soft block, and later updates
 * fade the block until that ball has left. Drawing reads z and the fade value without changing
 * them, so one display list serves a block wherever it slides.
 */
#include "marbolix/floors/Block.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>

#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/ElementText.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

// A door's box keeps clear of walls its drawn rectangle touches.
constexpr float kDoorInset = 0.01F;
// Rising and sinking, units a millisecond; an up-down wall adds the extra.
constexpr float kSlideSpeed = 0.001F;
constexpr float kUpDownExtra = 0.003F;
// A lowering door waits this high while something with a body is beneath it.
constexpr float kHover = 0.5F;
// The slide sound plays at most once in this many ms of steps.
constexpr int kSlideGap = 600;
// A soft block fades to this opacity around a ball, at this rate a millisecond.
constexpr float kFadedOpacity = 0.5F;
constexpr float kFadeRate = 0.002F;

// size × (1 / size), the texture's one across a face; a face of no size has none to
// divide by.
float across(float size) {
    return size != 0.0F ? size * (1.0F / size) : 1.0F;
}

}  // namespace

void Block::init() {
    slide = sound::SoundStore::get().getOgg("res/sounds/doorslide.ogg");
    crate = render::TextureLoader::get().getTextureLinear("res/crate.tga");
    metal = render::TextureLoader::get().getTextureLinear("res/metal.tga");
    redwall = render::TextureLoader::get().getTextureLinear("res/redwall.tga");
    bluewall = render::TextureLoader::get().getTextureLinear("res/bluewall.tga");
    yellowwall = render::TextureLoader::get().getTextureLinear("res/yellowwall.tga");
}

Block::Block(Map& level, float x, float y, float width, float height, float height3d,
             Type blockType, bool isSoft, std::string blockId)
    : type(blockType),
      box(x, y, width, height),
      h(height3d),
      map(&level),
      soft(isSoft),
      id(std::move(blockId)),
      drawnX(x),
      drawnY(y),
      drawnWidth(width),
      drawnHeight(height) {
    // A door 1 wide collides over 0.98, centred in its rectangle. The inset comes before the body,
    // which is built from the smaller box.
    if (isDoor(type)) {
        box.setX(x + kDoorInset);
        box.setWidth(width - 2.0F * kDoorInset);
        box.setY(y + kDoorInset);
        box.setHeight(height - 2.0F * kDoorInset);
    }
    if (!soft) {
        body.emplace(box);
    }
    // The word may stand anywhere in the id. "updown,a,b,2000,500" turns every 2000 ms, the first
    // time after 500; with neither number the interval stays 1000 and the wall turns in its first
    // update.
    if (id.find("updown") != std::string::npos) {
        const float sunk = -(h - 0.05F);
        z = sunk;
        // Silent, because lastPlay starts at 0 and the sound needs it below 0. During construction
        // this call reaches Block's own version, even when a derived class overrides it.
        setTargetZ(sunk);
        elementtext::Tokens tokens(id);
        for (int skipped = 0; skipped < 3; ++skipped) {
            tokens.next(id);
        }
        updown = true;
        if (tokens.hasMore()) {
            interval = elementtext::intFrom(tokens.next(id), id);
        }
        if (tokens.hasMore()) {
            updownTimer = elementtext::intFrom(tokens.next(id), id);
        }
    }
}

bool Block::isDoor(Type type) {
    return type == Type::RED || type == Type::BLUE || type == Type::YELLOW;
}

render::Texture* Block::textureOfType() const {
    switch (type) {
        case Type::METAL:
            return metal;
        case Type::RED:
            return redwall;
        case Type::BLUE:
            return bluewall;
        case Type::YELLOW:
            return yellowwall;
        case Type::WOOD:
        case Type::INVISIBLE:
            break;
    }
    return crate;
}

void Block::setTargetZ(float target) {
    if (targetZ == target) {
        return;
    }
    // The target changes below even when the sound is held back. lastPlay runs down in update(),
    // so several changes between two updates give one sound at most.
    if (lastPlay < 0) {
        lastPlay = kSlideGap;
        playEffect(slide, 1.0F, 1.0F);
    }
    targetZ = target;
}

void Block::update(GlobalEmitter& /*emitter*/, int delta, float /*rx*/, float /*ry*/) {
    if (type == Type::INVISIBLE) {
        return;
    }
    // Both counts run down as the items' do, so neither a level left running nor an
    // interval or first turn near the end of the int range can wrap them round.
    items::runDown(lastPlay, delta);
    // Sunk, the top still stands 0.05 above the floor: a height of 1 gives -0.95.
    const float sunk = -(h - 0.05F);
    if (updown) {
        items::runDown(updownTimer, delta);
        if (updownTimer < 1) {
            updownTimer = interval;
            // A wall anywhere below 0 is sent up, even one still sinking, so an interval shorter
            // than the slide turns it round midway.
            setTargetZ(z < 0.0F ? 0.0F : sunk);
        }
    }
    const float d = static_cast<float>(delta);
    if (z < targetZ) {
        z += kSlideSpeed * d;
        if (updown) {
            z += kUpDownExtra * d;
        }
        if (z >= targetZ) {
            z = targetZ;
        }
        // Something in the way drops the wall to the bottom at once, while its target stays 0.
        // With the timer at 0 the next update starts a full interval and the wall tries to rise
        // again, step after step until the way is clear.
        if (updown && !map->clear(this, box)) {
            updownTimer = 0;
            z = sunk;
        }
    }
    if (z > targetZ) {
        z -= kSlideSpeed * d;
        if (updown) {
            z -= kUpDownExtra * d;
        }
        if (z <= targetZ) {
            z = targetZ;
        }
        // kHover is also the height at which the body goes inactive, so a waiting door does not
        // press on what is beneath it. Each step lowers the door a little, finds the way still
        // taken and puts it back.
        if (!updown && z < kHover && !map->clear(this, box)) {
            z = kHover;
        }
    }
    if (body) {
        // Solid from nearly sunk to just under half a unit up. A height of 1 gives -0.9 up to 0.5,
        // so a wall lying at -0.95 has no active body.
        body->setActive(-(h - 0.1F) <= z && z < kHover);
    }
    // result is kept between steps and so is cleared before the test. The ball is borrowed, not
    // owned: it must stay alive until this test misses and lets go of it.
    if (fadeBall != nullptr) {
        result.missed();
        fadeBall->getShape()->collides(0.0F, 0.0F, box, false, result);
        if (!result.collided()) {
            fadeBall = nullptr;
            faded = false;
        }
    }
    // Steps of 100 ms take the opacity from 1 through 0.8 and 0.6 to 0.5, where the clamp stops
    // it. The way back, below, is held at 1 in the same manner, which lets renderImpl() end its
    // blending.
    if (faded && fadeValue > kFadedOpacity) {
        fadeValue = std::max(kFadedOpacity, fadeValue - kFadeRate * d);
    }
    if (!faded && fadeValue < 1.0F) {
        fadeValue = std::min(1.0F, fadeValue + kFadeRate * d);
    }
}

bool Block::hit(Ball* ball, float /*depth*/) {
    if (!soft) {
        return false;
    }
    // A floor's query about an element being placed has no ball to remember.
    if (ball != nullptr) {
        faded = true;
        fadeBall = ball;
    }
    return true;
}

// Built from the drawn rectangle, since box would be inset a second time: a door 1 wide would
// collide over 0.96. The copy starts afresh, without this block's offset, fade or timer. A failure
// is logged and gives null, which the caller has to expect.
std::unique_ptr<MapElement> Block::copy(Map& level) const {
    try {
        return std::make_unique<Block>(level, drawnX, drawnY, drawnWidth, drawnHeight, h, type,
                                       soft, id);
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        return nullptr;
    }
}

std::string Block::toString() const {
    char identity[32];
    std::snprintf(identity, sizeof identity, "%p", static_cast<const void*>(this));
    return "[Block (" + std::string(identity) + ") " + box.toString() + " " +
           std::to_string(static_cast<int>(type)) + ")";
}

void Block::destroy() {
    list.release();
}

void Block::renderImpl(int /*delta*/, bool reflected) {
    if (type == Type::INVISIBLE) {
        return;
    }
    // A reflection is drawn without this block's blending, even while the block itself is half
    // transparent.
    const bool fading = fadeValue < 1.0F && !reflected;
    if (fading) {
        glEnable(GL_BLEND);
        glColor4f(1.0F, 1.0F, 1.0F, fadeValue);
    }
    if (render::Texture* texture = textureOfType()) {
        texture->bind();
    }
    // The offset goes into the matrix and the list holds the box at offset 0, so sliding needs no
    // new list. The opposite translation afterwards keeps the offset out of what is drawn next.
    glTranslatef(0.0F, 0.0F, z);
    list.draw([this] { renderBox(box, h, type); });
    glTranslatef(0.0F, 0.0F, -z);
    if (fading) {
        glDisable(GL_BLEND);
        // The current colour outlasts this call, so the faded opacity must not be left behind for
        // the next element.
        glColor3f(1.0F, 1.0F, 1.0F);
    }
}

void Block::renderBox(const AABox& box, float h, Type type) {
    renderSolid(box, 0.0F, h, isDoor(type));
}

void Block::renderSolid(const AABox& box, float base, float h, bool bottom) {
    const float x0 = box.getX();
    const float y0 = box.getY();
    const float x1 = box.getX2();
    const float y1 = box.getY2();
    const float width = box.getWidth();
    const float depth = box.getHeight();
    const float a = 1.0F / width;
    const float b = 1.0F / depth;
    const float u1 = across(width);
    const float v1 = across(depth);
    // The sides show the lower half of the texture, base to top.
    const float side = h != 0.0F ? h * (0.5F / h) : 0.5F;
    const float z0 = base;
    const float z1 = base + h;
    const auto corner = [](float u, float v, float x, float y, float z) {
        glTexCoord2f(u, v);
        glVertex3f(x, y, z);
    };

    // The corners of each face run counterclockwise as seen from outside the box; the underside
    // therefore goes round the other way from the top. Keep that order when changing a face, or
    // culling and front-face tests will see it reversed.
    glBegin(GL_QUADS);
    glNormal3f(0.0F, 0.0F, 1.0F);
    corner(0.0F, 0.0F, x0, y0, z1);
    corner(u1, 0.0F, x1, y0, z1);
    corner(u1, v1, x1, y1, z1);
    corner(0.0F, v1, x0, y1, z1);

    if (bottom) {
        glNormal3f(0.0F, 0.0F, 1.0F);
        corner(0.0F, 0.0F, x0, y0, z0);
        corner(0.0F, v1, x0, y1, z0);
        corner(u1, v1, x1, y1, z0);
        corner(u1, 0.0F, x1, y0, z0);
    }

    glNormal3f(0.0F, 1.0F, 0.0F);
    // Adding 1 only shifts the texture, while the division by the width spreads one copy across
    // the face: x from 3 to 5 gives 2 to 3.
    corner((x0 + 1.0F) * a, side, x0, y0, z1);
    corner((x0 + 1.0F) * a, 0.0F, x0, y0, z0);
    corner((x1 + 1.0F) * a, 0.0F, x1, y0, z0);
    corner((x1 + 1.0F) * a, side, x1, y0, z1);

    glNormal3f(0.0F, 1.0F, 0.0F);
    corner((x0 + 1.0F) * a, side, x0, y1, z1);
    corner((x1 + 1.0F) * a, side, x1, y1, z1);
    corner((x1 + 1.0F) * a, 0.0F, x1, y1, z0);
    corner((x0 + 1.0F) * a, 0.0F, x0, y1, z0);

    glNormal3f(1.0F, 0.0F, 0.0F);
    corner((y0 + 1.0F) * b, side, x0, y0, z1);
    corner((y1 + 1.0F) * b, side, x0, y1, z1);
    corner((y1 + 1.0F) * b, 0.0F, x0, y1, z0);
    corner((y0 + 1.0F) * b, 0.0F, x0, y0, z0);

    glNormal3f(1.0F, 0.0F, 0.0F);
    corner((y0 + 1.0F) * b, side, x1, y0, z1);
    corner((y0 + 1.0F) * b, 0.0F, x1, y0, z0);
    corner((y1 + 1.0F) * b, 0.0F, x1, y1, z0);
    corner((y1 + 1.0F) * b, side, x1, y1, z1);
    glEnd();
}

}  // namespace lumenfell::marbolix
