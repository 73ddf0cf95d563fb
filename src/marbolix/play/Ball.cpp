/*
 * Carries a ball through its life in a level: rolling, shrinking, teleporting, popping, exploding,
 * falling and leaving by an exit. Calls such as pop, teleport or complete set flags and timers,
 * and the game update acts on them step by step, returning early while an explosion or a teleport
 * holds the ball. Drawing and the particle update read the same state without running the timers
 * down. Look and rolling constants come from a table of types shared by the balls, which init
 * fills after loading its resources, or typeInUse on first need.
 */
#include "marbolix/play/Ball.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/items/Teleport.h"
#include "marbolix/level/Map.h"
#include "marbolix/util/FastTrig.h"
#include "render/particles/ParticleEngine.h"
#include "render/util/Color.h"
#include "util/Log.h"

#include "marbolix/balls/BigBall.h"
#include "marbolix/balls/EyeBall.h"
#include "marbolix/balls/StandardBall.h"
#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

namespace {

std::mt19937& generator() {
    static std::mt19937 random(0x5EED);
    return random;
}

}  // namespace

void Ball::initTypes() {
    // Balls already built keep the types they were given: a table made again leaves the
    // old types alive for the program's life, as every type is.
    static std::vector<std::unique_ptr<BallType>> retired;
    for (std::unique_ptr<BallType>& type : renderers) {
        if (type) {
            retired.push_back(std::move(type));
        }
    }
    // Icons come from the texture store once the game has one; a level stepped with
    // no window has no textures and needs none.
    const auto icon = [](const char* ref) -> render::Texture* {
        return model == nullptr ? nullptr : render::TextureLoader::get().getTextureLinear(ref);
    };
    // The place in the table is the number that typeInUse gets from the configuration, so moving
    // an entry changes which ball a stored number plays.
    renderers[0] = std::make_unique<StandardBall>(mace, maceTexture, "Naval Mine", hitSound, 0.3F,
                                                  0.95F, 0.993F);
    rendererIcons[0] = icon("res/balls/mineIcon.tga");
    renderers[1] = std::make_unique<EyeBall>(facemodel, eye, "Gooey Eye Ball", hitSound);
    rendererIcons[1] = icon("res/balls/eyeball.tga");
    renderers[2] = std::make_unique<BigBall>(model, beach, "Super Happy Fun Ball", hitSound);
    rendererIcons[2] = icon("res/balls/beach.tga");
    renderers[3] = std::make_unique<StandardBall>(model, texture, "Standad Ball", hitSound, 0.4F,
                                                  0.95F, 0.995F);
    rendererIcons[3] = icon("res/balls/default.tga");
    renderers[4] = std::make_unique<StandardBall>(footie, footieTexture, "Footie Ball", hitSound,
                                                  0.7F, 0.9F, 0.995F);
    rendererIcons[4] = icon("res/balls/footie.tga");
    renderers[5] = std::make_unique<StandardBall>(facemodel, eightBall, "Magic Eight Ball",
                                                  hitSound, 0.3F, 0.9F, 0.995F);
    rendererIcons[5] = icon("res/balls/eightball.tga");
    renderers[6] = std::make_unique<StandardBall>(pudding, puddingTexture, "Xmas Pudding", hitSound,
                                                  0.4F, 1.0F, 0.995F);
    rendererIcons[6] = icon("res/balls/puddingIcon.tga");
}

BallType& Ball::typeInUse() {
    // Lets a ball be built where init has not run; the types are then made from whatever models,
    // textures and sounds are set at that moment.
    if (renderers[kDefaultType] == nullptr) {
        initTypes();
    }
    int number = Configuration::getBallInUse();
    // A stored number outside the table plays the default ball, as a locked one does.
    if (number < 0 || number >= kTypeCount ||
        renderers[static_cast<std::size_t>(number)] == nullptr) {
        number = kDefaultType;
    }
    return *renderers[static_cast<std::size_t>(number)];
}

double Ball::random() {
    // 53 random bits, as a double in [0, 1) is made everywhere.
    std::mt19937& g = generator();
    // Two draws of 32 bits give 27 high and 26 low bits, and the factor is 2^-53. With high 2^26
    // and low 0 the sum is 2^52, which gives 0.5; the largest sum, 2^53 - 1, stays below 1.
    const std::uint64_t high = g() >> 5;
    const std::uint64_t low = g() >> 6;
    return static_cast<double>((high << 26) + low) * (1.0 / 9007199254740992.0);
}

void Ball::seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

// Members are built in the order the class declares them, not the order written here: renderer
// must come before the circles that read its scale, and bounds before the body that uses it as its
// shape.
Ball::Ball(Map& level, float x, float y)
    : map(&level),
      renderer(&typeInUse()),
      bounds(x, y, 0.4F * renderer->getScale()),
      center(x, y, 0.1F * renderer->getScale()),
      edged(x, y, 0.01F * renderer->getScale()),
      body(bounds, renderer->getBounce(), renderer->getFriction()),
      oldx(x),
      oldy(y) {}

// The copy is a new ball at this one's present place and of the type now in use; size, timers and
// effects are not carried over. A failure gives nullptr.
std::unique_ptr<MapElement> Ball::copy(Map& level) const {
    try {
        return std::make_unique<Ball>(level, bounds.getX(), bounds.getY());
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        return nullptr;
    }
}

void Ball::sizeCircles() {
    const float s = renderer->getScale();
    bounds.setRadius(0.4F * size * s);
    center.setRadius(0.2F * size * s);
    edged.setRadius(0.01F * size * s);
}

void Ball::teleport(Teleport& t) {
    if (teleportIn || teleportOut) {
        return;
    }
    teleportPad = &t;
    teleportOut = true;
}

void Ball::performTeleport() {
    // From here on teleportPad is the destination, so the arrival code reads the same member as
    // the departure code did.
    teleportPad = &map->getOtherTeleport(*teleportPad);
    teleportOut = false;
    teleportIn = true;
}

void Ball::shrink(int ms) {
    size = 0.6F;
    // A time of 0 or less still regrows, at the next step: regrowth is tried only while
    // the timer runs.
    shrinkTimer = std::max(ms, 1);
    shrinkEffect = 500;
}

void Ball::pop() {
    if (popping) {
        return;
    }
    playEffect(popSound, 1.0F, 1.0F);
    popping = true;
    popTimer = 1000;
}

void Ball::explode() {
    // The emitter is set by the first update, so a call before that has no effect.
    if (emitter == nullptr || exploding) {
        return;
    }
    exploding = true;
    ex = bounds.getX();
    ey = bounds.getY();
}

void Ball::complete(ExitItem& exitItem) {
    map->removeBody(body);
    complete_ = true;
    playEffect(leaveSound, 1.0F, 1.0F);
    exit = &exitItem;
}

// Answers false in every case; what it decides is the sound. Contacts up to 0.02 deep stay silent,
// and a depth of 0.05 gives a last argument of 1.
bool Ball::hit(Ball* ball, float depth) {
    if (popping || exploding || dead) {
        return false;
    }
    if (ball == this && std::fabs(depth) > 0.02F) {
        playEffect(renderer->getHitSound(), 1.0F, depth * 20.0F);
    }
    return false;
}

// The axis lies level and at right angles to the movement, and the angle grows with its length. A
// move of (0.1, 0) gives len 12, axis (0, -1, 0) and 1.3 times 12 degrees, about 0.27 radians.
void Ball::roll(float mx, float my) {
    const float ax = 120.0F * mx;
    const float ay = 120.0F * my;
    const float len = std::sqrt(ax * ax + ay * ay);
    if (len == 0.0F) {
        return;
    }
    axis = glm::vec3(ay / len, -ax / len, 0.0F);
    axisAngle = 1.3F * (len * std::numbers::pi_v<float> / 180.0F);
    change = glm::angleAxis(axisAngle, axis);
    // Drawing uses the transpose of rot, which reverses the order of the turns. The newest turn,
    // on the right here, is therefore applied last, about the level's axes and not the ball's own.
    rot = rot * change;
}

void Ball::update(GlobalEmitter& hub, int delta, float /*rx*/, float /*ry*/) {
    if (emitter == nullptr) {
        emitter = &hub;
        hub.addEffect(*this);
    }
    // The timers run past 0 and stop once they reach -1000 or less. That is below the limits of
    // -399 and -999 in updateParticle, which tell an effect that has just ended from one long
    // over.
    const auto countDown = [delta](int& timer) {
        if (timer > -1000) {
            timer -= delta;
        }
    };
    countDown(powerPill);
    countDown(shrinkEffect);
    countDown(speedUpTimer);

    if (shrinkTimer > 0) {
        shrinkTimer -= delta;
        if (shrinkTimer < 1) {
            shrinkTimer = 0;
            // The full-size circle is set for this test. If something is in the way, the timer
            // goes back to 1 so that the next step tries again, and sizeCircles below restores the
            // radius of the small ball.
            bounds.setRadius(0.4F * renderer->getScale());
            if (map->clear(this, bounds)) {
                size = 1.0F;
                shrinkEffect = 500;
                playEffect(growSound, 1.0F, 1.0F);
            } else {
                shrinkTimer = 1;
            }
        }
    }
    sizeCircles();

    if (popping) {
        popTimer -= delta;
        if (popTimer < 0) {
            dead = true;
            z = 100.0F;
        }
        // Cleared at each step, since gravity and contacts would build it up again.
        body.setVelocity(0.0F, 0.0F);
    }

    if (exploding) {
        // The countdown goes on past 0. Particles are thrown while it is above 0, and the ball
        // counts as dead only below -699, about 700 ms after the last of them.
        explosionTimeout -= delta;
        if (explosionTimeout < -699) {
            dead = true;
            z = 100.0F;
        }
        body.setVelocity(0.0F, 0.0F);
        const float r1 = randomFloat();
        const float r2 = randomFloat();
        bounds.setX(ex + 0.1F * r1 - 0.05F);
        bounds.setY(ey + 0.1F * r2 - 0.05F);
        return;
    }

    if (teleportOut) {
        body.setVelocity(0.0F, 0.0F);
        // Held on the pad while it shrinks: 0.002 per ms takes the scale from 1 to 0 in about 500
        // ms.
        bounds.setX(teleportPad->getX());
        bounds.setY(teleportPad->getY());
        teleportScale -= 0.002F * static_cast<float>(delta);
        if (teleportScale < 0.0F) {
            teleportFlashIn = 0.0F;
            // The start must be saved before performTeleport, which changes teleportPad to the
            // other pad.
            teleportStartX = teleportPad->getX();
            teleportStartY = teleportPad->getY();
            teleportScale = 0.0F;
            performTeleport();
        }
        return;
    }

    if (teleportIn) {
        body.setVelocity(0.0F, 0.0F);
        // The body is not taken out of the physics, so it waits far out of the way while the flash
        // crosses in about 250 ms, and is then set on the pad to grow back. The return below keeps
        // the floor test from making it fall out here.
        bounds.setX(10000.0F);
        bounds.setY(10000.0F);
        teleportFlashIn += 0.004F * static_cast<float>(delta);
        if (teleportFlashIn >= 1.0F) {
            bounds.setX(teleportPad->getX());
            bounds.setY(teleportPad->getY());
            teleportFlashIn = 1.0F;
            teleportScale += 0.002F * static_cast<float>(delta);
            if (teleportScale > 1.0F) {
                teleportScale = 1.0F;
                teleportIn = false;
            }
        }
        return;
    }

    if (teleportPad != nullptr) {
        const float dx = teleportPad->getX() - bounds.getX();
        const float dy = teleportPad->getY() - bounds.getY();
        if (std::sqrt(dx * dx + dy * dy) > 0.8F) {
            teleportPad = nullptr;
        }
    }

    const auto d = static_cast<float>(delta);
    if (dead) {
        z += 0.001F * d * vz;
        vz += 0.098F * d;
    } else if (complete_) {
        // The fall with its sign turned round: vz drops, so in time z goes below 0 and the ball is
        // drawn rising. The pull covers 5 percent of the gap per ms, so a 10 ms step halves it.
        z += 0.001F * d * vz;
        vz -= 0.2F * d;
        body.setVelocity(0.0F, 0.0F);
        const float x = bounds.getX();
        const float y = bounds.getY();
        bounds.setX(x + d * (exit->getX() - x) * 0.05F);
        bounds.setY(y + d * (exit->getY() - y) * 0.05F);
    }

    if (!complete_) {
        const float x = bounds.getX();
        const float y = bounds.getY();
        // The full movement is kept for the particles that travel with the ball. The floor's own
        // movement is taken off before rolling, so a ball carried by a moving floor does not turn.
        lastMoveX = x - oldx;
        lastMoveY = y - oldy;
        float mx = lastMoveX;
        float my = lastMoveY;
        if (const Floor* floor = map->getHighestFloor(this, center)) {
            mx -= floor->getLastMoveX();
            my -= floor->getLastMoveY();
        }
        oldx = x;
        oldy = y;
        roll(mx, my);
        center.setX(x);
        center.setY(y);
        edged.setX(x);
        edged.setY(y);
        if (!dead) {
            // The test uses the centre circle, half the radius of bounds, so hanging over an edge
            // is not yet a fall.
            if (!map->onFloor(this, center) && z == 0.0F) {
                dead = true;
                playEffect(fallSound, 1.0F, 1.0F);
            }
        } else if (map->onFloor(this, center)) {
            // A falling ball that comes over floor again stops moving sideways and goes on sinking
            // in place.
            body.setVelocity(0.0F, 0.0F);
        }
    }

    // edged is almost a point, so this holds once the ball's middle is past the edge while center
    // still finds floor. With a friction of 0.995 and no speed-up, these four factors and the one
    // below leave about 0.975 of the speed.
    if (!dead && !map->onFloor(this, edged)) {
        const float f = renderer->getSpeedFriction();
        body.scaleVelocity(f);
        body.scaleVelocity(f);
        body.scaleVelocity(f);
        body.scaleVelocity(f);
    }

    // Applied once per call, whatever delta is.
    body.scaleVelocity(speedUpTimer < 1 ? renderer->getSpeedFriction() : FRICTION2);
}

void Ball::renderImpl(int /*delta*/, bool reflected) {
    // A ball inside an exit has no reflection.
    if (popping || (reflected && complete_)) {
        return;
    }
    glPushMatrix();
    glTranslatef(bounds.getX(), bounds.getY(), 0.5F);
    glTranslatef(0.0F, 0.0F, -z);
    // Lowers a smaller ball toward the floor: with the 0.5 above and z at 0, size 1 is drawn at
    // 0.6 and size 0.6 at 0.2.
    glTranslatef(0.0F, 0.0F, size - 0.9F);
    const bool teleporting = teleportOut || teleportIn;
    if (teleporting) {
        glRotatef(teleportScale * 1000.0F, 0.0F, 0.0F, 1.0F);
        glScalef(teleportScale, teleportScale, teleportScale);
    }
    glScalef(size, size, size);
    if (exploding) {
        // Full size until the last 1000 ms, then in step with the time left: 250 ms gives 0.25.
        const float s = explosionTimeout < 0
                            ? 0.0F
                            : std::min(1.0F, static_cast<float>(explosionTimeout) / 1000.0F);
        glScalef(s, s, s);
    }
    // Written row by row and read by the GL column by column: the transpose, the
    // inverse turn, is what the rolling look is made of.
    mat = glm::mat4_cast(rot);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            matBuf[static_cast<std::size_t>(row * 4 + column)] = mat[column][row];
        }
    }
    glMultMatrixf(matBuf.data());

    const bool outline = !exploding && !teleporting && !reflected;
    const render::Color* colour = exploding ? &render::Color::blue : nullptr;
    renderer->preBall();
    Map::render(renderer->getTexture(), renderer->getModel(), colour, outline);
    renderer->postBall();
    if (exploding) {
        // The current colour is not part of the matrix stack, so glPopMatrix would not undo a tint
        // left by the exploding ball.
        glColor3f(1.0F, 1.0F, 1.0F);
    }
    glPopMatrix();
}

namespace {

constexpr float kTurn = 2.0F * std::numbers::pi_v<float>;

}  // namespace

// A negative index means that no particle was to be had; it is passed on, and callers must test it
// before setting colour or velocity.
int Ball::emit(ParticleProvider& provider, render::ParticleEngine& engine, int life, float x,
               float y, float pz, float particleSize) {
    const int index = provider.getParticle(*this, life);
    if (index >= 0) {
        engine.setPos(index, x, y, pz);
        engine.setSize(index, particleSize);
    }
    return index;
}

void Ball::update(ParticleProvider& provider, render::ParticleEngine& engine, int delta) {
    renderer->update(*this, provider, engine, delta);
    const float bx = bounds.getX();
    const float by = bounds.getY();

    if (popping && !popped) {
        // Makes the burst happen once although popping stays set: two rings of up to 100
        // particles, at speeds 3 and 1.5.
        popped = true;
        for (const float speed : {3.0F, 1.5F}) {
            for (int i = 0; i < 100; ++i) {
                const int index = emit(provider, engine, 300, bx, by, 0.3F, 0.1F);
                if (index < 0) {
                    continue;
                }
                engine.setColor(index, 1.0F, 1.0F, 1.0F, 1.0F);
                const float a = kTurn * randomFloat();
                engine.setVelocity(index, speed * static_cast<float>(FastTrig::sin(a)),
                                   speed * static_cast<float>(FastTrig::cos(a)), -1.0F);
            }
        }
    }
    if (explosionTimeout > 0 && exploding) {
        const int index = emit(provider, engine, 500, bx, by, 0.3F, 0.3F);
        if (index >= 0) {
            engine.setColor(index, 1.0F, 1.0F, 1.0F, 1.0F);
            const float a = kTurn * randomFloat();
            const float rise = 2.0F * randomFloat() - 1.0F;
            engine.setVelocity(index, 1.5F * static_cast<float>(FastTrig::sin(a)),
                               1.5F * static_cast<float>(FastTrig::cos(a)), rise);
        }
    }
    // teleportPad is set throughout this range, because update returns before the place that
    // forgets it. An f of 0.25 puts the flash a quarter of the way from the start to the
    // destination.
    if (teleportFlashIn > 0.0F && teleportFlashIn < 1.0F) {
        const float f = teleportFlashIn;
        const float tx = teleportPad->getX();
        const float ty = teleportPad->getY();
        const int index = emit(provider, engine, 350, teleportStartX * (1.0F - f) + f * tx,
                               teleportStartY * (1.0F - f) + f * ty, 0.3F, 0.3F);
        if (index >= 0) {
            engine.setColor(index, 1.0F, 1.0F, 1.0F, 1.0F);
            engine.setVelocity(index, 0.0F, 0.0F, 0.0F);
        }
    }
    if (shrinkEffect > 0) {
        const int index = provider.getParticle(*this, 350);
        if (index >= 0) {
            const float px = bx - 0.2F + 0.4F * randomFloat();
            const float py = by - 0.2F + 0.4F * randomFloat();
            engine.setPos(index, px, py, 0.3F);
            engine.setSize(index, 0.3F);
            engine.setColor(index, 1.0F, 1.0F, 1.0F, 1.0F);
            engine.setVelocity(index, 0.0F, 0.0F, 7.0F);
        }
    }
    if (speedUpTimer > 0) {
        const int index = provider.getParticle(*this, 350);
        if (index >= 0) {
            const float px = bx - 0.2F + 0.4F * randomFloat();
            const float py = by - 0.2F + 0.4F * randomFloat();
            const float pz = 0.3F + 0.2F * randomFloat();
            engine.setPos(index, px, py, pz);
            engine.setSize(index, 0.4F);
            engine.setColor(index, 1.0F, 1.0F, 0.9F, 1.0F);
            engine.setVelocity(index, 0.0F, 0.0F, 3.0F);
        }
    }
    if (powerPill > 0) {
        for (int i = 0; i < 4; ++i) {
            const int index = provider.getParticle(*this, 600);
            if (index < 0) {
                continue;
            }
            const float a = kTurn * randomFloat();
            // The distance is drawn evenly, so the particles gather toward the middle of a disc of
            // radius 0.5.
            const float d = randomFloat();
            const float pz = 0.3F * randomFloat();
            engine.setPos(index, bx + 0.5F * d * static_cast<float>(FastTrig::cos(a)),
                          by + 0.5F * d * static_cast<float>(FastTrig::sin(a)), pz);
            engine.setSize(index, 0.06F);
            engine.setColor(index, 1.0F, 1.0F, 1.0F, 1.0F);
            engine.setVelocity(index, 0.0F, 0.0F, 3.0F);
        }
    }
}

// The order of the branches is a precedence: a teleport flash outranks an explosion, and the power
// pill's fade is reached only after the shrink and speed-up timers have both passed -399.
void Ball::updateParticle(int index, int /*delta*/, render::ParticleEngine& engine, int /*life*/) {
    // The ball's state now decides, whatever made the particle; the timers run on
    // below 0 so the last particles of an effect fade the way it made them.
    if (teleportFlashIn > 0.0F && teleportFlashIn < 1.0F) {
        engine.adjustColor(index, 0.0F, 0.0F, -0.03F, -0.01F);
        engine.adjustSize(index, -0.0001F);
    } else if (exploding) {
        engine.adjustColor(index, -0.004F, -0.004F, 0.0F, -0.01F);
    } else if (popping) {
        engine.adjustColor(index, 0.0F, 0.0F, 0.0F, -0.02F);
    } else if (shrinkEffect >= -399) {
        engine.adjustColor(index, 0.0F, -0.01F, 0.0F, -0.01F);
        engine.adjustSize(index, -0.002F);
    } else if (speedUpTimer >= -399) {
        engine.adjustColor(index, 0.0F, -0.007F, -0.01F, -0.01F);
        engine.adjustSize(index, -0.004F);
    } else if (powerPill >= -999) {
        engine.adjustColor(index, 0.0F, 0.0F, -0.05F, -0.01F);
        // Adds the ball's last movement so that these particles travel along with it.
        engine.setPos(index, engine.getX(index) + lastMoveX, engine.getY(index) + lastMoveY,
                      engine.getZ(index));
    } else {
        engine.adjustColor(index, -0.01F, -0.01F, -0.01F, -0.01F);
    }
}

void Ball::init() {
    model = render::ObjLoader::loadObj("res/ball.obj");
    facemodel = render::ObjLoader::loadObj("res/faceball.obj");
    footie = render::ObjLoader::loadObj("res/football.obj");
    pudding = render::ObjLoader::loadObj("res/pudding.obj");
    mace = render::ObjLoader::loadObj("res/mace.obj");

    sound::SoundStore& sounds = sound::SoundStore::get();
    popSound = sounds.getOgg("res/sounds/ballpop.ogg");
    growSound = sounds.getOgg("res/sounds/shrink.ogg");
    hitSound = sounds.getOgg("res/sounds/tip2.ogg");
    leaveSound = sounds.getOgg("res/sounds/leaving.ogg");
    fallSound = sounds.getOgg("res/sounds/falldown.ogg");

    render::TextureLoader& textures = render::TextureLoader::get();
    texture = textures.getTextureLinear("res/ball.tga");
    eye = textures.getTextureLinear("res/eyeball.tga");
    beach = textures.getTextureLinear("res/beachball.tga");
    maceTexture = textures.getTextureLinear("res/metal.tga");
    footieTexture = textures.getTextureLinear("res/football.tga");
    eightBall = textures.getTextureLinear("res/ball8.tga");
    puddingTexture = textures.getTextureLinear("res/balls/pudding.tga");

    // Comes last because the types are made from the models, textures and sound loaded above, and
    // because icons are fetched only once model is set.
    initTypes();
}

}  // namespace lumenfell::marbolix
