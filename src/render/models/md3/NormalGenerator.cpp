#include "render/models/md3/NormalGenerator.h"

#include <stdexcept>

namespace lumenfell::render {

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
    found->second.normalise();
    return found->second;
}

}  // namespace lumenfell::render
