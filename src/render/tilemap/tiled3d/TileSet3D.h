#pragma once

#include "util/map/TileSet.h"

namespace lumenfell::util {
class TileMap;
}

namespace lumenfell::render {

// The tiles of a tile map drawn in 3-D.
class TileSet3D : public util::TileSet {
public:
    // Draws one tile; the current matrix is already translated to the cell.
    virtual void renderTile(const util::TileMap& map, int x, int y, int tile) = 0;
    // The tile hides what lies behind it.
    virtual bool blocksView(int tile) const = 0;
};

}  // namespace lumenfell::render
