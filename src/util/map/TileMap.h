#pragma once

namespace lumenfell::util {

// A grid of tiles described by its owner. Cells are (x, y) with 0 <= x < width
// and 0 <= y < height.
class TileMap {
public:
    virtual ~TileMap() = default;

    // The tile id of a cell on a layer; -1 for no tile. Asked about cells
    // outside the grid by the 3-D drawing, where it must answer -1.
    virtual int getTileAt(int x, int y, int layer) const = 0;
    virtual int getMapWidth() const = 0;
    virtual int getMapHeight() const = 0;
    // The cell blocks movement whatever its tile. The path finders also ask
    // about cells one step outside the grid, which must answer true.
    virtual bool isBlocked(int x, int y) const = 0;
};

}  // namespace lumenfell::util
