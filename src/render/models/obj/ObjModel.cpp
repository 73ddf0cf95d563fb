/*
 * Compiles the triangles of an ObjData into a display list once, so that render only replays it.
 * The same walk feeds each corner's vertex to the bounds, which are rationalised after the last
 * one has been added.
 */
#include "render/models/obj/ObjModel.h"

#include <GL/gl.h>

namespace lumenfell::render {

ObjModel::ObjModel(const ObjData& data) : listID_(glGenLists(1)) {
    glNewList(listID_, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < data.getFaceCount(); ++i) {
        const Face& face = data.getFace(i);
        for (int p = 0; p < face.getPointCount(); ++p) {
            const Tuple3& normal = face.getNormal(p);
            const Tuple2& tex = face.getTexCoord(p);
            const Tuple3& vertex = face.getVertex(p);
            // The normal and texture coordinate come first, since glVertex3f takes the ones
            // current when it is called.
            glNormal3f(normal.x, normal.y, normal.z);
            glTexCoord2f(tex.x, tex.y);
            glVertex3f(vertex.x, vertex.y, vertex.z);
            bounds_.add(vertex);
        }
    }
    glEnd();
    glEndList();
    bounds_.rationalise();
}

void ObjModel::render() const {
    glCallList(listID_);
}

}  // namespace lumenfell::render
