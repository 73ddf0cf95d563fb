/*
 * Implements the rectangular floor slab and its optional behaviours: moving by a script, dropping
 * after a ball touches it, vanishing and returning on a timer, or sitting at a step. The
 * constructors turn the id and data texts into flags and legs, hit may arm the fall, and update
 * advances whatever is active. Two rectangles matter: box is the live one that moves, parks or
 * shrinks to nothing, while restBox keeps the original size and place for drawing. Drawing builds
 * the slab at the origin and shifts it to box and z, so the recorded geometry stays valid as the
 * slab moves.
 */
#include "marbolix/floors/Floor.h"

#include <GL/gl.h>

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "marbolix/level/ElementText.h"
#include "marbolix/util/FastTrig.h"
#include "render/texture/Texture.h"
#include "sound/SoundStore.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

// Narrower than this either way, a slab is a crate.
constexpr float kNarrow = 0.8F;
// Where a vanished floor waits, out of every ball's reach.
constexpr float kParked = 10000.0F;

}  // namespace

void Floor::init() {
    snap = sound::SoundStore::get().getOgg("res/sounds/snap.ogg");
    click = sound::SoundStore::get().getOgg("res/sounds/floorclick2.ogg");
}

// Only parses the script. A subclass that uses this constructor has to set its own shape, style
// and h.
Floor::Floor(std::optional<std::string> scriptId) : id(std::move(scriptId)) {
    processMovement(id);
}

Floor::Floor(std::optional<std::string> scriptId, float x, float y, float width, float height,
             float thickness, FloorStyle floorStyle, std::optional<std::string> floorData)
    : Floor(std::move(scriptId)) {
    box.set(x, y, width, height);
    restBox.set(x, y, width, height);
    data = floorData.value_or("");
    // The fall needs the exact word, while the other two are prefixes followed by numbers that
    // start at the sixth character. For example, "fade 1000" sets the timer to 1000, and "step 0.5
    // 2" sets zoffset to 0.5 and replaces the thickness argument with 2.
    if (data == "fall") {
        fall = true;
    } else if (data.starts_with("fade")) {
        fadeTimer = elementtext::intFrom(elementtext::from(data, 5), data);
        fader = true;
        ox = x;
        oy = y;
    } else if (data.starts_with("step")) {
        elementtext::Tokens tokens(elementtext::from(data, 5));
        zoffset = elementtext::floatFrom(tokens.next(data), data);
        if (tokens.hasMore()) {
            thickness = elementtext::floatFrom(tokens.next(data), data);
        }
    }
    // A slab that moves or is narrow loses the style it was given. The wood flag also moves its
    // top from renderImpl to renderOtherImpl and changes how it is textured.
    if (!moves.empty() || width < kNarrow || height < kNarrow) {
        wood = true;
        floorStyle = FloorStyle::crate();
    }
    style = std::move(floorStyle);
    h = -thickness;
}

void Floor::processMovement(const std::optional<std::string>& scriptId) {
    if (!scriptId) {
        return;
    }
    const std::string& script = *scriptId;
    // An id that contains one of these words anywhere isn't a move script and gives no legs.
    if (script.find("fade") != std::string::npos || script.find("fall") != std::string::npos ||
        script.find("step") != std::string::npos) {
        return;
    }
    elementtext::Tokens tokens(script);
    while (tokens.hasMore()) {
        const std::string_view word = tokens.next(script);
        // The number is read before the word is checked, so an unknown word must have one too; the
        // pair is then logged and skipped, and the legs around it are kept.
        const float n = elementtext::floatFrom(tokens.next(script), script);
        Move leg;
        if (word == "left") {
            leg.xm = -n;
        } else if (word == "right") {
            leg.xm = n;
        } else if (word == "up") {
            leg.ym = -n;
        } else if (word == "down") {
            leg.ym = n;
        } else if (word == "wait") {
            leg.wm = n;
        } else {
            util::Log::log("Unrecoginised command: " + std::string(word));
            continue;
        }
        moves.push_back(leg);
    }
}

// Advances one leg and returns true when it is finished. The counters xd, yd and wd run towards
// the targets xm, ym and wm, and the shift of this update is left in lastMoveX and lastMoveY.
bool Floor::Move::update(Floor& floor, int delta) {
    float step = speed * static_cast<float>(delta);
    bool done = false;
    // A leg with nothing left to do (a shift or pause of 0) is finished at once, so
    // it can never stall the script.
    bool progressed = false;
    floor.lastMoveX = 0.0F;
    floor.lastMoveY = 0.0F;

    if (xd > xm) {
        progressed = true;
        xd -= step;
        if (xd <= xm) {
            done = true;
            // Trims the last step so that the slab stops exactly on its target. With xm = -2, xd =
            // -1.9 and a step of 0.3, xd becomes -2.2, the excess of 0.2 comes off, and the box
            // moves by 0.1.
            step -= xm - xd;
        }
        floor.lastMoveX = -step;
        floor.box.setX(floor.box.getX() - step);
    } else if (xd < xm) {
        progressed = true;
        xd += step;
        if (xd >= xm) {
            done = true;
            step -= xd - xm;
        }
        floor.lastMoveX = step;
        floor.box.setX(floor.box.getX() + step);
    }

    if (yd > ym) {
        progressed = true;
        yd -= step;
        if (yd <= ym) {
            done = true;
            step -= ym - yd;
        }
        floor.lastMoveY = -step;
        floor.box.setY(floor.box.getY() - step);
    } else if (yd < ym) {
        progressed = true;
        yd += step;
        if (yd >= ym) {
            done = true;
            step -= yd - ym;
        }
        floor.lastMoveY = step;
        floor.box.setY(floor.box.getY() + step);
    }

    if (wd < wm) {
        progressed = true;
        // A pause is measured in the same units as a shift, so "wait 3" takes as long as moving 3
        // units.
        wd += step;
        if (wd >= wm) {
            done = true;
        }
    }
    return done || !progressed;
}

void Floor::move(int delta) {
    if (moves.empty()) {
        return;
    }
    if (moves[currentMove].update(*this, delta)) {
        // The script loops: after the last leg comes the first. A finished leg leaves its counters
        // at or beyond their targets, so init has to run before the leg is used again.
        currentMove = (currentMove + 1) % moves.size();
        moves[currentMove].init();
    }
}

void Floor::update(GlobalEmitter& /*emitter*/, int delta, float /*rx*/, float /*ry*/) {
    if (startFall) {
        if (fallTimer > 0) {
            // Before dropping, the slab shakes: z follows a cosine of amplitude 0.5 with its upper
            // half cut off, so it dips and returns to level about every 126 ms.
            z = static_cast<float>(0.5 * FastTrig::cos(wiggle));
            if (z > 0.0F) {
                z = 0.0F;
            }
            wiggle += 0.05F * static_cast<float>(delta);
            fallTimer -= delta;
            if (fallTimer < 1) {
                z = 0.0F;
                playEffect(snap, 1.0F, 1.0F);
            }
        }
        // Not an else: the drop begins in the same update in which the timer runs out. It ends
        // once z is 200 away.
        if (fallTimer < 1 && std::fabs(z) < 200.0F) {
            vz += -0.01F * static_cast<float>(delta);
            z += vz * static_cast<float>(delta) * 0.01F;
            // An empty box gives the ball nothing to stand on. From rest with 10 ms updates, z is
            // -0.28 after seven steps and -0.36 after the eighth, which empties it. restBox is
            // untouched, so the slab can still be drawn as it sinks.
            if (std::fabs(z) > 0.3F) {
                box.setWidth(0.0F);
                box.setHeight(0.0F);
                fallen = true;
            }
        }
    }
    // The data's number sets only the first visible spell; after that the slab is gone for 2000 ms
    // and back for 3000 ms in turn. With a number of 0 the timer never starts and the slab stays.
    if (fader && fadeTimer > 0) {
        fadeTimer -= delta;
        if (fadeTimer < 1) {
            if (!faded) {
                faded = true;
                fadeTimer = 2000;
                box.setX(kParked);
                box.setY(kParked);
            } else {
                faded = false;
                fadeTimer = 3000;
                box.setX(ox);
                box.setY(oy);
            }
            playEffect(click, 0.1F, 0.2F);
        }
    }
    move(delta);
}

bool Floor::hit(Ball* ball, float /*depth*/) {
    // Only the first contact with a real ball arms the fall; later ones leave the running timer
    // alone.
    if (fall && ball != nullptr && !startFall) {
        startFall = true;
    }
    return true;
}

std::unique_ptr<MapElement> Floor::copy(Map& /*map*/) const {
    try {
        // Takes the live position and size but none of the timers, which start again from data.
        // The constructor can throw, hence the null result.
        return std::make_unique<Floor>(id, box.getX(), box.getY(), box.getWidth(), box.getHeight(),
                                       -h, style, data);
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        return nullptr;
    }
}

void Floor::destroy() {
    top.release();
    edges.release();
}

render::Texture& Floor::styleTexture() {
    // Looked up on first use, since subclasses set their style after the base constructor has run.
    // A style changed later isn't picked up.
    if (texture == nullptr) {
        texture = style.getTexture();
    }
    return *texture;
}

void Floor::drawList(render::DisplayList& list, void (Floor::*build)()) {
    render::Texture& slabTexture = styleTexture();
    glTranslatef(box.getX(), box.getY(), z);
    // Below floor level the slab turns transparent in proportion to its depth: alpha is 0.5 at z =
    // -10 and reaches 0 at z = -20.
    const bool fading = z < 0.0F;
    if (fading) {
        glEnable(GL_BLEND);
        glColor4f(1.0F, 1.0F, 1.0F, z / 20.0F + 1.0F);
    }
    slabTexture.bind();
    // A call through a member pointer still dispatches virtually, so an override of renderBox or
    // renderEdges is the one that runs.
    list.draw([this, build] { (this->*build)(); });
    glTranslatef(-box.getX(), -box.getY(), -z);
    if (fading) {
        glDisable(GL_BLEND);
    }
}

void Floor::renderTop() {
    drawList(top, &Floor::renderBox);
}

void Floor::renderImpl(int /*delta*/, bool /*reflected*/) {
    if (isFaded() || wood) {
        return;
    }
    renderTop();
}

void Floor::renderOtherImpl(int /*delta*/, bool /*reflected*/) {
    if (isFaded()) {
        return;
    }
    if (wood) {
        renderTop();
    }
    drawList(edges, &Floor::renderEdges);
}

void Floor::renderBox() {
    const AABox local(0.0F, 0.0F, restBox.getWidth(), restBox.getHeight());
    // Ordinary slabs take their texture from their place in the level, so the pattern runs on
    // between neighbours of one scale. Crates start theirs at their own corner.
    const AABox& t = wood ? local : restBox;
    const float s = style.getTextureScale() * 0.5F;
    float su = s;
    float sv = s;
    if (wood) {
        if (local.getWidth() < kNarrow) {
            su = 0.1F;
            sv = 0.5F;
        }
        // This test comes second, so it decides when both sides are narrow. A crate 0.4 wide and 3
        // long uses 0.1 across and 0.5 along, giving u up to 0.04 and v up to 1.5.
        if (local.getHeight() < kNarrow) {
            sv = 0.1F;
            su = 0.5F;
        }
    }
    glBegin(GL_QUADS);
    glNormal3f(0.0F, 0.0F, 1.0F);
    glTexCoord2f(t.getX() * su, t.getY() * sv);
    glVertex3f(local.getX(), local.getY(), 0.0F);
    glTexCoord2f(t.getX2() * su, t.getY() * sv);
    glVertex3f(local.getX2(), local.getY(), 0.0F);
    glTexCoord2f(t.getX2() * su, t.getY2() * sv);
    glVertex3f(local.getX2(), local.getY2(), 0.0F);
    glTexCoord2f(t.getX() * su, t.getY2() * sv);
    glVertex3f(local.getX(), local.getY2(), 0.0F);
    glEnd();
}

void Floor::renderEdges() {
    const AABox local(0.0F, 0.0F, restBox.getWidth(), restBox.getHeight());
    const AABox& t = wood ? local : restBox;
    const float s = style.getTextureScale() * 0.5F;
    const bool narrow = local.getWidth() < kNarrow || local.getHeight() < kNarrow;
    const float us = wood && narrow ? 0.1F : s;
    glBegin(GL_QUADS);
    // h is negative and serves both as the z of the lower edge and, scaled, as its texture
    // coordinate.
    renderSides(t, local, 0.0F, h, us, h * s);
    glEnd();
}

// Emits four quads and must be called between glBegin(GL_QUADS) and glEnd. The corner order
// differs from side to side so that each is counter-clockwise seen from outside, which back-face
// culling relies on. No underside is drawn.
void Floor::renderSides(const AABox& tex, const AABox& at, float top, float base, float uScale,
                        float vBase) {
    const float x = at.getX();
    const float y = at.getY();
    const float x2 = at.getX2();
    const float y2 = at.getY2();
    const auto corner = [uScale](float u, float offset, float v, float vx, float vy, float vz) {
        glTexCoord2f((u + offset) * uScale, v);
        glVertex3f(vx, vy, vz);
    };

    float offset = std::fmod(y, 2.0F);
    glNormal3f(0.0F, 1.0F, 0.0F);
    corner(tex.getX(), offset, 0.0F, x, y, top);
    corner(tex.getX(), offset, vBase, x, y, base);
    corner(tex.getX2(), offset, vBase, x2, y, base);
    corner(tex.getX2(), offset, 0.0F, x2, y, top);

    offset = std::fmod(x2, 2.0F) + 1.0F;
    glNormal3f(0.0F, 1.0F, 0.0F);
    corner(tex.getX(), offset, 0.0F, x, y2, top);
    corner(tex.getX2(), offset, 0.0F, x2, y2, top);
    corner(tex.getX2(), offset, vBase, x2, y2, base);
    corner(tex.getX(), offset, vBase, x, y2, base);

    offset = std::fmod(x, 2.0F);
    glNormal3f(1.0F, 0.0F, 0.0F);
    corner(tex.getY(), offset, 0.0F, x, y, top);
    corner(tex.getY2(), offset, 0.0F, x, y2, top);
    corner(tex.getY2(), offset, vBase, x, y2, base);
    corner(tex.getY(), offset, vBase, x, y, base);

    offset = std::fmod(x2, 2.0F) + 1.0F;
    glNormal3f(1.0F, 0.0F, 0.0F);
    corner(tex.getY(), offset, 0.0F, x2, y, top);
    corner(tex.getY(), offset, vBase, x2, y, base);
    corner(tex.getY2(), offset, vBase, x2, y2, base);
    corner(tex.getY2(), offset, 0.0F, x2, y2, top);
}

}  // namespace lumenfell::marbolix
