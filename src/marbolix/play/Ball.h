#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "marbolix/balls/BallType.h"
#include "marbolix/effect/ParticleEffect.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/DynamicBody.h"

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

class ExitItem;
class Teleport;

// The ball the player steers: a circle body in the level's physics space, moved by
// the space under the board's lean, with a depth below (falling) or above (rising
// out of an exit) its resting height, timed states (teleporting, shrunk, sped up,
// powered, bursting, exploding) and a type that sets its size, bounce, friction and
// contact sound.
class Ball final : public MapElement, public ParticleEffect {
public:
    static constexpr int kTypeSlots = 10;
    static constexpr int kTypeCount = 7;
    // The ball every player has, and the one played when the stored choice cannot be.
    static constexpr int kDefaultType = 3;
    // The velocity factor a step while sped up.
    static constexpr float FRICTION2 = 0.999F;

    // Loads the models at once, asks for the sounds and textures (queued for the loading
    // screen while loading is deferred) and builds the table of ball types with their
    // icons. A failure passes to the caller.
    static void init();
    // Builds the type table from whatever resources are loaded; a level stepped with no
    // window calls this alone. Built again, it leaves the types of balls already built
    // alive.
    static void initTypes();
    // The type a ball of the stored choice plays with.
    static BallType& typeInUse();

    // A uniform number in [0, 1) from the game's one generator.
    static double random();
    // The same draw as a float, as particles and motion take it.
    static float randomFloat() { return static_cast<float>(random()); }
    // Makes every later draw repeat from `seed` (tests, proofs of levels).
    static void seedRandom(std::uint32_t seed);

    Ball(Map& map, float x, float y);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    // The contact sound of the ball that moved into something; always solid.
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;
    Ball* asBall() override { return this; }

    void powerOn() { powerPill = 10000; }
    bool isPowerOn() const { return powerPill > 0; }
    float getX() const { return bounds.getX(); }
    float getY() const { return bounds.getY(); }
    Circle& getBounds() { return bounds; }
    // Starts shrinking into `t`, unless a teleport is already under way.
    void teleport(Teleport& t);
    Teleport* getLastTeleport() const { return teleportPad; }
    // Crosses to a partner of the teleport in use.
    void performTeleport();
    void shrink(int ms);
    void speedUp(int ms) { speedUpTimer = ms; }
    void pop();
    void explode();
    bool isDead() const { return dead; }
    bool fallComplete() const { return z > 40.0F; }
    bool completed() const { return z < -60.0F; }
    bool throughExit() const { return complete_; }
    void complete(ExitItem& exit);
    float getVelocityX() const { return body.getVelocityX(); }
    float getVelocityY() const { return body.getVelocityY(); }
    void adjustVelocity(float dx, float dy) { body.adjustVelocity(dx, dy); }

    // The ball's particles.
    void update(ParticleProvider& provider, render::ParticleEngine& engine, int delta) override;
    void updateParticle(int index, int delta, render::ParticleEngine& engine, int life) override;
    bool finished() const override { return false; }

    // State the drawing and the tests read.
    float getZ() const { return z; }
    float getSize() const { return size; }
    bool isTeleporting() const { return teleportOut || teleportIn; }
    bool isPopping() const { return popping; }
    bool isExploding() const { return exploding; }
    bool isShrunk() const { return shrinkTimer > 0; }
    bool isSpedUp() const { return speedUpTimer >= 1; }
    const glm::quat& getRotation() const { return rot; }
    const BallType& getType() const { return *renderer; }
    DynamicBody& getPhysicsBody() { return body; }

    static inline render::ObjModel* model = nullptr;
    static inline render::ObjModel* facemodel = nullptr;
    static inline render::ObjModel* footie = nullptr;
    static inline render::ObjModel* pudding = nullptr;
    static inline render::ObjModel* mace = nullptr;

    // Burst, regrowth, contact, entering an exit, falling off.
    static inline sound::Sound* popSound = nullptr;
    static inline sound::Sound* growSound = nullptr;
    static inline sound::Sound* hitSound = nullptr;
    static inline sound::Sound* leaveSound = nullptr;
    static inline sound::Sound* fallSound = nullptr;

    static inline render::Texture* texture = nullptr;
    static inline render::Texture* eye = nullptr;
    static inline render::Texture* beach = nullptr;
    static inline render::Texture* maceTexture = nullptr;
    static inline render::Texture* footieTexture = nullptr;
    static inline render::Texture* eightBall = nullptr;
    static inline render::Texture* puddingTexture = nullptr;

    // The ball types by the number the settings store; slots 7 to 9 stay empty.
    static inline std::array<std::unique_ptr<BallType>, kTypeSlots> renderers;
    static inline std::array<render::Texture*, kTypeSlots> rendererIcons{};

private:
    // Sets the three radii from the size and the type's scale.
    void sizeCircles();
    // Turns the orientation by a roll of (mx, my) over the floor.
    void roll(float mx, float my);
    // A particle for the ball placed and sized, or -1 when none is free.
    int emit(ParticleProvider& provider, render::ParticleEngine& engine, int life, float x, float y,
             float pz, float particleSize);

    Map* map;
    BallType* renderer;
    Circle bounds;
    Circle center;
    Circle edged;
    DynamicBody body;
    float vz = 0.0F;
    float z = 0.0F;
    bool dead = false;
    glm::quat rot{1.0F, 0.0F, 0.0F, 0.0F};
    std::array<float, 16> matBuf{};
    bool complete_ = false;
    ExitItem* exit = nullptr;
    float oldx;
    float oldy;
    bool teleportOut = false;
    bool teleportIn = false;
    float teleportScale = 1.0F;
    Teleport* teleportPad = nullptr;
    float teleportFlashIn = 0.0F;
    float teleportStartX = 0.0F;
    float teleportStartY = 0.0F;
    bool exploding = false;
    GlobalEmitter* emitter = nullptr;
    int explosionTimeout = 1500;
    float ex = 0.0F;
    float ey = 0.0F;
    float size = 1.0F;
    int shrinkTimer = 0;
    int shrinkEffect = 0;
    int speedUpTimer = 0;
    bool popping = false;
    bool popped = false;
    int popTimer = 0;
    int powerPill = -100;
    float lastMoveX = 0.0F;
    float lastMoveY = 0.0F;
    glm::mat4 mat{1.0F};
    glm::quat change{1.0F, 0.0F, 0.0F, 0.0F};
    glm::vec3 axis{0.0F, 0.0F, 1.0F};
    float axisAngle = 0.0F;
};

}  // namespace lumenfell::marbolix
