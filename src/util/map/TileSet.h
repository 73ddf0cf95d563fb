#pragma once

namespace lumenfell::util {

// What the tiles of a tile map mean for movement.
class TileSet {
public:
    virtual ~TileSet() = default;

    virtual bool blocksMovement(int tile) const = 0;
};

}  // namespace lumenfell::util
