#pragma once

namespace lumenfell::render {

// Per-cell colouring of a 3-D tile map: called around the drawing of each tile.
class TileTainter {
public:
    virtual ~TileTainter() = default;

    virtual void applyTaint(int x, int y) = 0;
    virtual void unapplyTaint(int x, int y) = 0;
};

}  // namespace lumenfell::render
