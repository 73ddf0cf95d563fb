/*
 * Runs an exit from hidden to open to closed. The constructor leaves the body inactive and nothing
 * drawn; show() opens it, and from then on update() moves the rings and the arrow. hit() hands the
 * ball over and closes the exit if other balls are still out. The flags visible and used, with
 * currentBall, decide what the two render passes draw.
 */
#include "marbolix/items/ExitItem.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "marbolix/Configuration.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/Ball.h"
#include "render/models/obj/ObjLoader.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "render/util/Color.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

namespace {

// The secret entrances and the bonus cells whose stars bring them into play.
struct SecretExit {
    const char* target;
    int x;
    int y;
};
constexpr SecretExit kSecretExits[] = {
    {"hidden1", 3, 0}, {"hidden2", 3, 1}, {"hidden3", 4, 1}, {"hidden4", 4, 2}};

constexpr float kRingTop = 2.0F;

}  // namespace

ExitItem::ExitItem(Map& level, float cx, float cy, std::optional<std::string> id)
    : bounds(cx, cy, 0.4F), x(cx), y(cy), map(&level) {
    // Rings start 0.5 apart, at 0, 0.5, 1 and 1.5, so that one reaches the top about every 500 ms.
    for (std::size_t i = 0; i < kRings; ++i) {
        ringPos[i] = static_cast<float>(i) * (kRingTop / kRings);
        ringSize[i] = 0.5F + 0.05F * static_cast<float>(i);
    }
    if (id && !id->empty()) {
        target = std::move(id);
    }
    body.setActive(false);
}

void ExitItem::createImpl() {
    // Room for every ball, so a ball entering allocates nothing.
    result.reserve(map->getBalls().size());
}

void ExitItem::show() {
    playEffect(appear, 1.0F, 0.7F);
    body.setActive(true);
    visible = true;
}

void ExitItem::update(GlobalEmitter& /*emitter*/, int delta, float /*rx*/, float /*ry*/) {
    if (!visible) {
        return;
    }
    const auto d = static_cast<float>(delta);
    zrot += 0.1F * d;
    // Whole turns of the arrow's spin (and of its 720 ms bob) change nothing drawn.
    if (zrot >= 720.0F) {
        zrot -= 720.0F;
    }
    bool over = false;
    for (std::size_t i = 0; i < kRings; ++i) {
        ringPos[i] += 0.001F * d;
        ringSize[i] += 0.0002F * d;
        over = over || ringPos[i] > kRingTop;
    }
    if (over) {
        // Goes from the last slot down so that each ring is copied before it is overwritten. The
        // last is the highest: 0.501, 1.001, 1.501, 2.001 becomes 0, 0.501, 1.001, 1.501.
        for (std::size_t i = kRings - 1; i > 0; --i) {
            ringPos[i] = ringPos[i - 1];
            ringSize[i] = ringSize[i - 1];
        }
        ringPos[0] = 0.0F;
        ringSize[0] = 0.5F;
    }
}

bool ExitItem::showsArrow() const {
    if (!visible || used || map->ballsFinished()) {
        return false;
    }
    // The arrow stays away until the last ball taken reports itself completed.
    return currentBall == nullptr || currentBall->completed();
}

// At height 1.5 a lit ring has alpha 0.5 and a grey one 0.25; an index of kRings or more throws
// std::out_of_range.
render::Color ExitItem::ringColour(std::size_t i) const {
    const float fade = kRingTop - ringPos.at(i);
    // A grey ring takes half the whole fade, so it thins from the bottom up, while a
    // lit ring stays opaque for the first half of its rise.
    if (used) {
        return {0.5F, 0.5F, 0.5F, std::min(1.0F, fade / 2.0F)};
    }
    const float alpha = std::min(1.0F, fade);
    return target ? render::Color(1.0F, 0.0F, 0.0F, alpha) : render::Color(0.0F, 1.0F, 0.0F, alpha);
}

void ExitItem::renderImpl(int /*delta*/, bool reflected) {
    if (reflected || !showsArrow()) {
        return;
    }
    // Five bobs to a turn, one every 72 degrees; the arrow moves between heights 3 and 5.
    const float bob = std::sin(5.0F * zrot * std::numbers::pi_v<float> / 180.0F);
    glPushMatrix();
    glTranslatef(x, y, 4.0F + bob);
    glRotatef(zrot, 0.0F, 0.0F, 1.0F);
    Map::render(nullptr, arrow, &render::Color::yellow, false);
    glPopMatrix();
}

void ExitItem::renderOtherImpl(int /*delta*/, bool reflected) {
    if (!visible || reflected) {
        return;
    }
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The texture must be bound before glBegin, as OpenGL allows no binding between glBegin and
    // glEnd.
    ring->bind();
    glBegin(GL_QUADS);
    for (std::size_t i = 0; i < kRings; ++i) {
        const float p = ringPos[i];
        const float s = ringSize[i];
        ringColour(i).bind();
        items::flatQuadCorners(x, y, s, p - 0.1F);
    }
    glEnd();
    // The current colour outlasts glEnd, so white is put back for what is drawn next.
    glColor3f(1.0F, 1.0F, 1.0F);
    glEnable(GL_LIGHTING);
    glDisable(GL_BLEND);
}

bool ExitItem::hit(Ball* ball, float /*depth*/) {
    if (used || !visible || ball == nullptr) {
        return true;
    }
    if (target) {
        Configuration::setGlobalValue(*target, 1.0F);
    }
    currentBall = ball;
    ball->complete(*this);
    map->getElements(result);
    // Asked after complete(), so the ball just taken is judged by its new state. With no ball left
    // outside, the exit stays lit and unused.
    const bool othersOut =
        std::any_of(result.begin(), result.end(), [](const Ball* b) { return !b->throughExit(); });
    if (othersOut) {
        used = true;
        body.setActive(false);
    }
    return true;
}

std::unique_ptr<MapElement> ExitItem::copy(Map& level) const {
    if (target) {
        for (const SecretExit& secret : kSecretExits) {
            // Null means the exit is left out, so the caller must cope with it. A target not in
            // the table is copied regardless of stars.
            if (*target == secret.target && !MapStore::hasEnoughStars(secret.x, secret.y)) {
                return nullptr;
            }
        }
    }
    return std::make_unique<ExitItem>(level, x, y, target);
}

void ExitItem::init() {
    ring = render::TextureLoader::get().getTextureLinear("res/ring.tga");
    arrow = render::ObjLoader::loadObj("res/arrow.obj");
    appear = sound::SoundStore::get().getOgg("res/sounds/appear.ogg");
}

}  // namespace lumenfell::marbolix
