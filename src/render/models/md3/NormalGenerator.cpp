/*
 * Sums unit face normals per position in a hash map and normalises a sum when it is asked for.
 * Adding all triangles before calling getNormal() matters, because normalising early changes the
 * weight that later triangles carry.
 */
#include "render/models/md3/NormalGenerator.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

namespace lumenfell::render {

namespace {

// Widened to 64 bits so that the shift by 32 in the hash keeps x beside y.
std::uint64_t bits(float value) {
    return std::bit_cast<std::uint32_t>(value == 0.0F ? 0.0F : value);
}

}  // namespace

std::size_t NormalGenerator::PositionHash::operator()(const Tuple3& t) const {
    std::uint64_t h = ((bits(t.x) << 32) | bits(t.y)) ^ (bits(t.z) * 0x9E3779B97F4A7C15U);
    // The finishing mix of splitmix64, so that every input bit moves the low bits that
    // pick the bucket.
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9U;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBU;
    return static_cast<std::size_t>(h ^ (h >> 31));
}

void NormalGenerator::addTriangle(const Tuple3& a, const Tuple3& b, const Tuple3& c) {
    Tuple3 ab = b;
    ab.sub(a);
    Tuple3 ac = c;
    ac.sub(a);
    Tuple3 n = ab.cross(ac);
    n.normalise();
    combineNormal(a, n);
    combineNormal(b, n);
    combineNormal(c, n);
}

void NormalGenerator::combineNormal(const Tuple3& position, const Tuple3& normal) {
    // The first normal is stored as it is; only later ones are added, so none counts twice.
    const auto [found, added] = normals_.try_emplace(position, normal);
    if (!added) {
        found->second.add(normal);
    }
}

Tuple3& NormalGenerator::getNormal(const Tuple3& position) {
    const auto found = normals_.find(position);
    if (found == normals_.end()) {
        throw std::out_of_range("No normal at " + position.toString());
    }
    // The reference stays valid when the map grows, but later triangles at this position change
    // its value.
    found->second.normalise();
    return found->second;
}

}  // namespace lumenfell::render
