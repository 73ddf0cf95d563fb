#pragma once

namespace lumenfell::util {
class TileMap;
}

namespace lumenfell::render {

class TileSet3D;
class TileTainter;

// Draws the tiles around a point of a tile map: 19 rows and 21 columns, reaching
// 10 rows and 11 columns beyond the point on the positive sides and 8 rows and 9
// columns on the others, far columns first. A tile that blocks the view in one
// of the two by two cells next to the point is drawn translucent, added to what
// lies behind it, so the viewer sees through it.
class TileMap3D {
public:
    TileMap3D(const util::TileMap& tilemap, TileSet3D& tileset)
        : tilemap_(tilemap), tileset_(tileset) {}

    // Null for none.
    void setTainter(TileTainter* tainter) { tainter_ = tainter; }
    // Throws std::invalid_argument for a point that is not a number or lies
    // beyond a billion cells from the origin.
    void render(float x, float y);

private:
    const util::TileMap& tilemap_;
    TileSet3D& tileset_;
    TileTainter* tainter_ = nullptr;
};

}  // namespace lumenfell::render
