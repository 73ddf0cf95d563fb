#pragma once

#include <functional>
#include <memory>

#include "render/buffer/IndexedTriangleBuffer.h"
#include "render/buffer/TriangleBuffer.h"

namespace lumenfell::render {

// Hands out the triangle buffers the keyframe models draw through: display lists for
// plain buffers, client vertex arrays for indexed ones. The buffer-object kinds would be
// handed out instead if `arbSupported` were set, which init() never does.
class BufferFactory {
public:
    BufferFactory() = delete;

    static std::unique_ptr<TriangleBuffer> createTriangleBuffer();
    static std::unique_ptr<IndexedTriangleBuffer> createIndexedTriangleBuffer();

private:
    // Once per process, at the first request: logs which kinds are handed out.
    static void init();

    static bool arbSupported;
    static bool inited;
};

// Where a model gets its buffers: the factory's kinds unless the caller names others.
struct BufferSource {
    std::function<std::unique_ptr<TriangleBuffer>()> triangles =
        &BufferFactory::createTriangleBuffer;
    std::function<std::unique_ptr<IndexedTriangleBuffer>()> indexed =
        &BufferFactory::createIndexedTriangleBuffer;
};

}  // namespace lumenfell::render
