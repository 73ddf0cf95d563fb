/*
 * Draws a floor with rounded ends, in two passes: the top surface, then the sides hanging below
 * it. Each pass binds the style's texture and draws its own display list. Both get their corners
 * from outline(), which is made anew from bounds, so the drawn form and the stored capsule cannot
 * drift apart.
 */
#include "marbolix/floors/CapsuleFloor.h"

#include <GL/gl.h>

#include "marbolix/floors/CapsuleOutline.h"
#include "render/texture/Texture.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

// The top lies this far above a plain floor's, so where the two meet it shows.
constexpr float kTop = 0.03F;

}  // namespace

CapsuleFloor::CapsuleFloor(std::optional<std::string> floorId, float ax1, float ay1, float ax2,
                           float ay2, float r, float height, FloorStyle floorStyle)
    : Floor(std::move(floorId)), bounds(render::Tuple2(ax1, ay1), render::Tuple2(ax2, ay2), r) {
    // style and h belong to Floor, so they are assigned here and cannot go in the initialiser
    // list. h is the underside, below 0: a height of 0.4 is stored as -0.4, and copy() negates it
    // back.
    style = std::move(floorStyle);
    h = -height;
}

// Building the copy may throw, and the failure is then logged and turned into null, so the caller
// has to check the result.
std::unique_ptr<MapElement> CapsuleFloor::copy(Map& /*map*/) const {
    try {
        return std::make_unique<CapsuleFloor>(id, bounds.getP1().x, bounds.getP1().y,
                                              bounds.getP2().x, bounds.getP2().y,
                                              bounds.getRadius(), -h, style);
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        return nullptr;
    }
}

void CapsuleFloor::renderImpl(int /*delta*/, bool /*reflected*/) {
    // Bound outside the list, which then holds geometry alone and does not depend on the texture.
    styleTexture().bind();
    top.draw([this] { renderTop(); });
}

void CapsuleFloor::renderOtherImpl(int /*delta*/, bool /*reflected*/) {
    styleTexture().bind();
    edges.draw([this] { renderEdges(); });
}

CapsuleOutline CapsuleFloor::outline() const {
    return {bounds.getP1().x, bounds.getP1().y, bounds.getP2().x, bounds.getP2().y,
            bounds.getRadius()};
}

void CapsuleFloor::renderTop() {
    const CapsuleOutline capsule = outline();
    glBegin(GL_TRIANGLES);
    glNormal3f(0.0F, 0.0F, 1.0F);
    // The top and the side walls both pass skew(), so the corners of their end segments lie above
    // one another. Changing it in one place alone would let the lid stick out past the walls or
    // fall short of them.
    capsule.forEachTopCorner(capsule.skew(), [](float x, float y) {
        // One texture repeat covers four units, measured from the level's origin and not from the
        // floor's end, so the pattern does not depend on how the capsule lies.
        glTexCoord2f(x * 0.25F, y * 0.25F);
        glVertex3f(x, y, kTop);
    });
    glEnd();
}

void CapsuleFloor::renderEdges() {
    const CapsuleOutline sides = outline();
    const float x1 = sides.x1;
    const float y1 = sides.y1;
    const float x2 = sides.x2;
    const float y2 = sides.y2;
    const float nx = sides.nx;
    const float ny = sides.ny;
    const float ox = nx * sides.radius;
    const float oy = ny * sides.radius;
    glBegin(GL_QUADS);
    // Set once for all the sides: each vertex below uses the same point of the texture, which
    // gives the walls one flat colour.
    glTexCoord2f(0.0F, 0.0F);
    glNormal3f(-nx, -ny, 0.0F);
    glVertex3f(x2 - ox, y2 - oy, h);
    glVertex3f(x2 - ox, y2 - oy, 0.0F);
    glVertex3f(x1 - ox, y1 - oy, 0.0F);
    glVertex3f(x1 - ox, y1 - oy, h);
    glNormal3f(nx, ny, 0.0F);
    glVertex3f(x2 + ox, y2 + oy, h);
    glVertex3f(x1 + ox, y1 + oy, h);
    glVertex3f(x1 + ox, y1 + oy, 0.0F);
    glVertex3f(x2 + ox, y2 + oy, 0.0F);
    // Each segment of a rounded end is one wall from the underside h up to 0. The normals lead
    // outward from the end's centre and differ at a and b, so neighbouring segments shade into
    // each other; the normal for a is set twice because b's replaces it in between.
    sides.forEachEndSegment(sides.skew(),
                            [&](float ex, float ey, float ax, float ay, float bx, float by) {
                                glNormal3f(ax - ex, ay - ey, 0.0F);
                                glVertex3f(ax, ay, h);
                                glNormal3f(bx - ex, by - ey, 0.0F);
                                glVertex3f(bx, by, h);
                                glVertex3f(bx, by, 0.0F);
                                glNormal3f(ax - ex, ay - ey, 0.0F);
                                glVertex3f(ax, ay, 0.0F);
                            });
    glEnd();
}

}  // namespace lumenfell::marbolix
