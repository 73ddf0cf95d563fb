#pragma once

#include <string_view>

#include "render/texture/Texture.h"
#include "render/util/Color.h"

namespace lumenfell::render {

// One texture cut into a grid of equal tiles, drawn as quads in the y-down screen
// space. Tile (tx, ty) counts from the top-left. The texture always loads at once,
// even while textures are otherwise deferred, since the loading screen draws with
// sheets. Sheet images have power-of-two sides: tiles are fractions of the image.
class SpriteSheet {
public:
    // A sheet image that cannot be read ends the program.
    SpriteSheet(std::string_view ref, float tw, float th);
    virtual ~SpriteSheet() = default;

    // The tile at its own size times `scale`, top-left corner at (x, y).
    virtual void draw(int x, int y, int tx, int ty, float scale);
    virtual void draw(int x, int y, int tx, int ty);
    // The tile as one quad of w by h, with its own bind and glBegin/glEnd.
    virtual void draw(int x, int y, int tx, int ty, int w, int h);
    // Only the tile's four corners, into a GL_QUADS run the caller has opened after
    // binding the sheet's texture: a line of text costs one bind and one batch.
    virtual void drawQuad(int x, int y, int tx, int ty, float scale);
    virtual void drawQuad(int x, int y, int tx, int ty, int w, int h);
    // The tile at its own size, shaded from `top` at its upper edge to `bottom` at its
    // lower edge; `top` stays the current colour.
    virtual void draw(int x, int y, int tx, int ty, const Color& top, const Color& bottom);

    Texture* getTexture() const { return texture; }

protected:
    Texture* texture;
    int width;
    int height;
    float tileWidth;   // one tile's width as a texture coordinate
    float tileHeight;  // likewise its height
    float tw;          // tile width in pixels
    float th;          // tile height in pixels
};

}  // namespace lumenfell::render
