#pragma once

namespace lumenfell::render {

// Triangles grouped into numbered sets, built once and then drawn a set at a time. The
// buffer owns the GL objects it makes; release() frees them, and so does destruction,
// for a buffer not yet released. Every call comes from the thread owning the GL context.
class RenderableBuffer {
public:
    RenderableBuffer() = default;
    RenderableBuffer(const RenderableBuffer&) = delete;
    RenderableBuffer& operator=(const RenderableBuffer&) = delete;
    virtual ~RenderableBuffer() = default;

    // Draws set `set` with the current GL state (texture, colour, lighting, matrices).
    virtual void render(int set) const = 0;
    // Frees the GL objects; later calls other than release() are refused.
    virtual void release() = 0;
};

}  // namespace lumenfell::render
