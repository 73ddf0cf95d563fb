#pragma once

#include <istream>
#include <string_view>
#include <vector>

#include "render/models/obj/Face.h"
#include "render/util/Tuple2.h"
#include "render/util/Tuple3.h"

namespace lumenfell::render {

// The lists of a Wavefront OBJ file in the subset the game's models use: "v", "vn",
// "vt" and triangular "f" lines whose corners give all three indices; every other
// line is skipped. Indices count from 1 over the lines of their kind above the face.
class ObjData {
public:
    // Reads the whole stream and logs the vertex and face counts. A malformed line
    // throws: IoError for a field that is not a number or an index, otherwise
    // std::runtime_error ("Only triangles are supported: " and the line for a face
    // that is not a triangle; missing fields; an index outside what was read).
    explicit ObjData(std::istream& in);

    int getFaceCount() const;
    // Face i, from 0; others throw std::runtime_error.
    const Face& getFace(int i) const;
    int getVertexCount() const { return static_cast<int>(verts_.size()); }

private:
    void readLine(std::string_view line, int number);

    std::vector<Tuple3> verts_;
    std::vector<Tuple3> normals_;
    std::vector<Tuple2> texCoords_;
    std::vector<Face> faces_;
};

}  // namespace lumenfell::render
