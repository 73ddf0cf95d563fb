#pragma once

#include "Image.h"
#include "Mesh.h"

namespace lumenfell::assets {

// A small software renderer for icons and previews: orthographic view down -z of
// the mesh turned by yaw (about y) then pitch (about x), a z-buffer, one key
// light with a specular glint, and the game's black outline (back faces pushed
// out by `outline`, 0 for none).
struct View {
    float yaw = 0, pitch = 0, roll = 0;
    float scale = 1;    // pixels per model unit
    float outline = 0;  // outline scale minus 1 (0.06 draws a 6 % rim)
    Rgba tint = rgb(1, 1, 1);
    bool zUp = false;  // models standing on z = 0: turn z to screen up first
};
void render(Image& target, const Mesh& mesh, const Image* texture, const View& view);

}  // namespace lumenfell::assets
