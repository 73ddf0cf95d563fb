/*
 * Draws the cells around a point by asking the map for each tile number and handing occupied cells
 * to the tile set, with the current matrix moved to the cell and the tainter, if set, called
 * before and after.
 */
#include "render/tilemap/tiled3d/TileMap3D.h"

#include <GL/gl.h>

#include <cmath>
#include <stdexcept>

#include "render/tilemap/tiled3d/TileSet3D.h"
#include "render/tilemap/tiled3d/TileTainter.h"
#include "util/map/TileMap.h"

namespace lumenfell::render {

namespace {

// Keeps the window's cell numbers well inside int.
constexpr float kLimit = 1.0e9F;

int cell(float v) {
    // Written as a negated less-than so that NaN, which fails the comparison, is refused too.
    if (!(std::abs(v) < kLimit)) {
        throw std::invalid_argument("Tile map point out of range");
    }
    // Truncates towards zero: 2.7 gives 2 and -0.5 gives 0.
    return static_cast<int>(v);
}

}  // namespace

void TileMap3D::render(float x, float y) {
    const int cx = cell(x);
    const int cy = cell(y);
    for (int i = cy - 8; i <= cy + 10; ++i) {
        for (int j = cx + 11; j >= cx - 9; --j) {
            const int tile = tilemap_.getTileAt(j, i, 0);
            // Asked before the empty check, so the tile set gets -1 here as well.
            const bool blocks = tileset_.blocksView(tile);
            // For a point in cell (5, 5) these are columns 4 and 5, rows 5 and 6.
            const bool near = cx - 1 <= j && j <= cx && cy <= i && i <= cy + 1;
            if (tile == -1) {
                continue;
            }
            glTranslatef(static_cast<float>(j), static_cast<float>(i), 0.0F);
            const bool seeThrough = blocks && near;
            if (seeThrough) {
                glDisable(GL_LIGHTING);
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                glColor4f(1.0F, 1.0F, 1.0F, 0.6F);
            }
            if (tainter_ != nullptr) {
                tainter_->applyTaint(j, i);
            }
            tileset_.renderTile(tilemap_, j, i, tile);
            if (tainter_ != nullptr) {
                tainter_->unapplyTaint(j, i);
            }
            // Sets fixed values, not the state found before: white, lighting on, blending off.
            if (seeThrough) {
                glColor4f(1.0F, 1.0F, 1.0F, 1.0F);
                glEnable(GL_LIGHTING);
                glDisable(GL_BLEND);
            }
            // No matrix is pushed, so the opposite move is what lets the next cell start from the
            // caller's origin.
            glTranslatef(static_cast<float>(-j), static_cast<float>(-i), 0.0F);
        }
    }
}

}  // namespace lumenfell::render
