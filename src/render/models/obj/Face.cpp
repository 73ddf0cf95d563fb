/*
 * Collects the corners of a polygon in three parallel arrays sized once by the constructor;
 * addPoint() fills them in order and points_ counts those filled.
 */
#include "render/models/obj/Face.h"

#include <stdexcept>
#include <string>

namespace lumenfell::render {

Face::Face(int points) {
    if (points < 0) {
        throw std::runtime_error("A face cannot have " + std::to_string(points) + " corners");
    }
    const auto size = static_cast<std::size_t>(points);
    verts_.resize(size);
    norms_.resize(size);
    texs_.resize(size);
}

void Face::addPoint(const Tuple3& vert, const Tuple2& tex, const Tuple3& norm) {
    const auto at = static_cast<std::size_t>(points_);
    // The bound is the size given to the constructor, so a face never grows: a fourth corner on a
    // triangle throws.
    if (at >= verts_.size()) {
        throw std::runtime_error("A face of " + std::to_string(verts_.size()) + " corners is full");
    }
    verts_[at] = vert;
    texs_[at] = tex;
    norms_[at] = norm;
    ++points_;
}

std::size_t Face::check(int p) const {
    // Tests against points_, not the capacity: with 2 of 3 corners added, corner 2 is refused
    // rather than answered with an unfilled value.
    if (p < 0 || p >= points_) {
        throw std::runtime_error("No corner " + std::to_string(p) + " in a face of " +
                                 std::to_string(points_));
    }
    return static_cast<std::size_t>(p);
}

const Tuple3& Face::getVertex(int p) const {
    return verts_[check(p)];
}

const Tuple2& Face::getTexCoord(int p) const {
    return texs_[check(p)];
}

const Tuple3& Face::getNormal(int p) const {
    return norms_[check(p)];
}

}  // namespace lumenfell::render
