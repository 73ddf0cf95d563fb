#pragma once

#include "render/models/obj/ObjData.h"
#include "render/util/Bounds.h"

namespace lumenfell::render {

// A model compiled into one display list of triangles (normals, texture coordinates
// and vertices only: the caller binds the texture and sets colour and transform).
// The list lives as long as the program.
class ObjModel {
public:
    // Compiles the faces; needs a current GL context.
    explicit ObjModel(const ObjData& data);
    ObjModel(const ObjModel&) = delete;
    ObjModel& operator=(const ObjModel&) = delete;

    // The centre of the used vertices and their half extents about it.
    const Bounds& getRoughBounds() const { return bounds_; }
    void render() const;
    unsigned getListID() const { return listID_; }

private:
    unsigned listID_;
    Bounds bounds_;
};

}  // namespace lumenfell::render
