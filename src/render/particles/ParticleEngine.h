#pragma once

#include <array>
#include <vector>

#include "render/particles/Affect.h"
#include "render/particles/Emitter.h"
#include "render/texture/Texture.h"

namespace lumenfell::render {

// A fixed pool of small textured squares that live for a number of milliseconds,
// move at constant velocity (units per second), are reshaped by the registered
// affects and fed by one emitter; the live ones are drawn as quads sorted by depth,
// with alpha or additive blending. Handing out, freeing, sorting and drawing
// allocate nothing.
class ParticleEngine {
public:
    struct Particle {
        int id = 0;
        std::array<float, 3> pos{};
        std::array<float, 3> vel{};
        std::array<float, 4> col{};
        float size = 0.0F;  // half the side of the square
        int life = 0;       // milliseconds left
    };

    // `bright` blends additively. `zSort` +1 draws the least z first, -1 the greatest
    // z first, 0 in no depth order. Calls emitter.init(*this) once the pool exists.
    // The texture (null: untextured squares) and the emitter stay the caller's and
    // must outlive the engine.
    ParticleEngine(int count, Texture* texture, Emitter& emitter, bool bright, bool vertexArray,
                   int zSort);
    ParticleEngine(const ParticleEngine&) = delete;
    ParticleEngine& operator=(const ParticleEngine&) = delete;

    // An affect registered twice is called twice.
    void addAffect(Affect* affect);
    // Removes its first registration, if any.
    void removeAffect(Affect* affect);

    // Ages every live particle by `delta` ms: one whose life falls to 0 or below is
    // freed; every other is passed to each affect (last registered first) and moved.
    // Then the emitter runs.
    void update(int delta);
    // Draws the live particles; `lit` gives each colour as the diffuse material
    // instead of the current colour (immediate mode only). Leaves blending off with
    // the usual blend function, the texture bound.
    void render(int delta, bool lit);

    // Per-particle operations, by id, live or free. An id outside the pool throws
    // std::runtime_error. Nothing is clamped. Defined here: effects call them for every
    // live particle on every update.
    void adjustVelocity(int id, float dx, float dy, float dz) {
        Particle& p = particle(id);
        p.vel[0] += dx;
        p.vel[1] += dy;
        p.vel[2] += dz;
    }
    void scaleVelocity(int id, float fx, float fy, float fz) {
        Particle& p = particle(id);
        p.vel[0] *= fx;
        p.vel[1] *= fy;
        p.vel[2] *= fz;
    }
    void setVelocity(int id, float x, float y, float z) { particle(id).vel = {x, y, z}; }
    void setPos(int id, float x, float y, float z) { particle(id).pos = {x, y, z}; }
    void setSize(int id, float s) { particle(id).size = s; }
    void adjustSize(int id, float ds) { particle(id).size += ds; }
    void adjustColor(int id, float dr, float dg, float db, float da) {
        Particle& p = particle(id);
        p.col[0] += dr;
        p.col[1] += dg;
        p.col[2] += db;
        p.col[3] += da;
    }
    void setColor(int id, float r, float g, float b, float a) { particle(id).col = {r, g, b, a}; }
    float getX(int id) const { return particle(id).pos[0]; }
    float getY(int id) const { return particle(id).pos[1]; }
    float getZ(int id) const { return particle(id).pos[2]; }
    float getLife(int id) const { return static_cast<float>(particle(id).life); }
    // The whole state of one particle, colour and size included.
    const Particle& getParticleState(int id) const { return particle(id); }

    // Live particles.
    int getParticleCount() const;
    // A free particle made live with `life` ms (the one freed longest ago), or -1
    // when none is free.
    int getParticle(int life);

private:
    std::size_t index(int id) const {
        if (id < 0 || id >= count_) {
            outsidePool(id);
        }
        return static_cast<std::size_t>(id);
    }
    [[noreturn]] void outsidePool(int id) const;
    Particle& particle(int id) { return particles_[index(id)]; }
    const Particle& particle(int id) const { return particles_[index(id)]; }
    void sortUsed();
    void renderImmediate(bool lit);
    void renderArrays();

    int count_;
    Texture* texture_;
    Emitter* emitter_;
    std::vector<Affect*> effects_;
    std::array<float, 4> mat_{};
    int bright_;
    bool vertexArray_;
    int zSortResult_;
    std::vector<Particle> particles_;
    std::vector<int> unused_;  // free ids; the first is handed out next
    std::vector<int> used_;    // live ids
    std::vector<float> vertices_;
    std::vector<float> colors_;
    std::vector<float> tex_;
};

}  // namespace lumenfell::render
