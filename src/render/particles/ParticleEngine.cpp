/*
 * Runs a particle pool in which every id is in exactly one of two lists, used_ or unused_;
 * getParticle moves an id to used_ and update moves it back when its life runs out. The particles
 * themselves stay at index id in particles_, which is sized once, so references to them hold while
 * affects and the emitter call back into the engine. render sorts used_ by depth and draws it,
 * either vertex by vertex from the back of the list or through client arrays from the front.
 */
#include "render/particles/ParticleEngine.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "util/Numbers.h"

namespace lumenfell::render {

namespace {

// Depth order in which a non-number counts as deeper than every number, so that
// the sort always sees a strict weak order.
bool shallower(float a, float b) {
    return !std::isnan(a) && (std::isnan(b) || a < b);
}

// life - delta without leaving the int range.
int age(int life, int delta) {
    return util::clampToInt(static_cast<std::int64_t>(life) - delta);
}

// Corners run round the square, two values each. Both tables must keep the same corner order, or
// the texture would be twisted on the square.
constexpr std::array<float, 8> kCornerTex = {0.0F, 0.0F, 1.0F, 0.0F, 1.0F, 1.0F, 0.0F, 1.0F};
constexpr std::array<float, 8> kCornerOffset = {-1.0F, -1.0F, 1.0F, -1.0F, 1.0F, 1.0F, -1.0F, 1.0F};

}  // namespace

ParticleEngine::ParticleEngine(int count, Texture* texture, Emitter& emitter, bool bright,
                               bool vertexArray, int zSort)
    : count_(count),
      texture_(texture),
      emitter_(&emitter),
      bright_(bright ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA),
      vertexArray_(vertexArray),
      zSortResult_(zSort) {
    if (count < 0) {
        throw std::runtime_error("A particle pool cannot hold " + std::to_string(count));
    }
    const auto size = static_cast<std::size_t>(count);
    particles_.resize(size);
    unused_.reserve(size);
    used_.reserve(size);
    for (int id = 0; id < count; ++id) {
        particles_[static_cast<std::size_t>(id)].id = id;
        unused_.push_back(id);
    }
    // Comes after the id lists are filled, so that init may already call getParticle.
    emitter_->init(*this);
    if (vertexArray_) {
        // The arrays are drawn from their start, the immediate path from the end.
        zSortResult_ = -zSortResult_;
        vertices_.resize(size * 12);
        colors_.resize(size * 16);
        tex_.resize(size * 8);
        // Texture coordinates are the same for every square, so they are written once here and
        // left alone by renderArrays.
        for (std::size_t i = 0; i < size; ++i) {
            std::copy(kCornerTex.begin(), kCornerTex.end(),
                      tex_.begin() + static_cast<std::ptrdiff_t>(i * 8));
        }
    }
}

void ParticleEngine::addAffect(Affect* affect) {
    effects_.push_back(affect);
}

void ParticleEngine::removeAffect(Affect* affect) {
    if (const auto found = std::find(effects_.begin(), effects_.end(), affect);
        found != effects_.end()) {
        effects_.erase(found);
    }
}

void ParticleEngine::update(int delta) {
    // Backwards by index: freeing shifts only particles already visited, and those
    // handed out meanwhile are appended beyond the walk.
    for (std::size_t i = used_.size(); i-- > 0;) {
        Particle& p = particles_[static_cast<std::size_t>(used_[i])];
        p.life = age(p.life, delta);
        if (p.life > 0) {
            for (std::size_t e = effects_.size(); e-- > 0;) {
                // Tested again because updateParticle may call removeAffect and shrink the list
                // during the walk.
                if (e < effects_.size()) {
                    effects_[e]->updateParticle(p.id, delta, *this, p.life);
                }
            }
            // Uses the velocity as the affects left it: 0.25 over 20 ms moves the particle by
            // 0.005.
            for (std::size_t k = 0; k < 3; ++k) {
                p.pos[k] += (p.vel[k] * static_cast<float>(delta)) / 1000.0F;
            }
        } else {
            used_.erase(used_.begin() + static_cast<std::ptrdiff_t>(i));
            unused_.push_back(p.id);
        }
    }
    // Runs last, so ids freed above can be handed out again at once, and new particles neither age
    // nor move until the next update.
    emitter_->update(delta, *this);
}

void ParticleEngine::sortUsed() {
    if (zSortResult_ == 0) {
        return;
    }
    const auto z = [this](int id) { return particles_[static_cast<std::size_t>(id)].pos[2]; };
    // A positive value puts the greatest z first; since renderImmediate walks from the end, the
    // least z is drawn first.
    if (zSortResult_ > 0) {
        std::sort(used_.begin(), used_.end(), [&](int a, int b) { return shallower(z(b), z(a)); });
    } else {
        std::sort(used_.begin(), used_.end(), [&](int a, int b) { return shallower(z(a), z(b)); });
    }
}

void ParticleEngine::render(int /*delta*/, bool lit) {
    if (texture_ != nullptr) {
        texture_->bind();
    } else {
        Texture::bindNone();
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, static_cast<GLenum>(bright_));
    sortUsed();
    if (vertexArray_) {
        renderArrays();
    } else {
        renderImmediate(lit);
    }
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void ParticleEngine::renderImmediate(bool lit) {
    glBegin(GL_QUADS);
    for (std::size_t i = used_.size(); i-- > 0;) {
        const Particle& p = particles_[static_cast<std::size_t>(used_[i])];
        if (lit) {
            mat_ = p.col;
            glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, mat_.data());
        } else {
            glColor4f(p.col[0], p.col[1], p.col[2], p.col[3]);
        }
        // All four corners share the particle's z, so the squares lie parallel to the xy plane and
        // do not turn towards the viewer.
        for (std::size_t c = 0; c < 4; ++c) {
            glTexCoord2f(kCornerTex[c * 2], kCornerTex[c * 2 + 1]);
            glVertex3f(p.pos[0] + kCornerOffset[c * 2] * p.size,
                       p.pos[1] + kCornerOffset[c * 2 + 1] * p.size, p.pos[2]);
        }
    }
    glEnd();
}

void ParticleEngine::renderArrays() {
    const std::size_t n = used_.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Particle& p = particles_[static_cast<std::size_t>(used_[k])];
        for (std::size_t c = 0; c < 4; ++c) {
            // Slots follow the draw order, not the id: for k = 2 and c = 1 the position starts at
            // 27 and the colour at 36.
            float* vertex = &vertices_[k * 12 + c * 3];
            vertex[0] = p.pos[0] + kCornerOffset[c * 2] * p.size;
            vertex[1] = p.pos[1] + kCornerOffset[c * 2 + 1] * p.size;
            vertex[2] = p.pos[2];
            std::copy(p.col.begin(), p.col.end(),
                      colors_.begin() + static_cast<std::ptrdiff_t>(k * 16 + c * 4));
        }
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices_.data());
    glColorPointer(4, GL_FLOAT, 0, colors_.data());
    glTexCoordPointer(2, GL_FLOAT, 0, tex_.data());
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(n * 4));
    // All three off again: arrays left on would be read by the next glDrawArrays of
    // other code, long after these have moved on.
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

// A -1 from getParticle that is passed on unchecked ends up here through index().
void ParticleEngine::outsidePool(int id) const {
    throw std::runtime_error("Particle " + std::to_string(id) + " is outside the pool of " +
                             std::to_string(count_));
}

int ParticleEngine::getParticleCount() const {
    return static_cast<int>(used_.size());
}

int ParticleEngine::getParticle(int life) {
    if (unused_.empty()) {
        return -1;
    }
    // Only life is set: position, velocity, colour and size are still those of the id's last use
    // until the caller sets them.
    const int id = unused_.front();
    unused_.erase(unused_.begin());
    used_.push_back(id);
    particles_[static_cast<std::size_t>(id)].life = life;
    return id;
}

}  // namespace lumenfell::render
