#pragma once

#include <vector>

#include "render/util/Tuple2.h"
#include "render/util/Tuple3.h"

namespace lumenfell::render {

// One face of a model: its corners, each a vertex, a texture coordinate and a normal.
class Face {
public:
    explicit Face(int points);

    // Fills the next corner; a face that is already full throws std::runtime_error.
    void addPoint(const Tuple3& vert, const Tuple2& tex, const Tuple3& norm);
    // Corner p, counted from 0 over the corners added; others throw std::runtime_error.
    const Tuple3& getVertex(int p) const;
    const Tuple2& getTexCoord(int p) const;
    const Tuple3& getNormal(int p) const;
    int getPointCount() const { return points_; }

private:
    std::size_t check(int p) const;

    std::vector<Tuple3> verts_;
    std::vector<Tuple3> norms_;
    std::vector<Tuple2> texs_;
    int points_ = 0;
};

}  // namespace lumenfell::render
