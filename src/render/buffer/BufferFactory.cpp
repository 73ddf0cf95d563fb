/*
 * Chooses which class stands behind each of the two buffer interfaces. Both create functions run
 * init() first, which settles the shared flag once, and then branch on it, so plain and indexed
 * buffers follow the same choice. The caller owns what it receives.
 */
#include "render/buffer/BufferFactory.h"

#include <string>

#include "render/buffer/array/ARBIndexedTriangleBuffer.h"
#include "render/buffer/array/ARBTriangleBuffer.h"
#include "render/buffer/array/VAIndexedTriangleBuffer.h"
#include "render/buffer/list/ListTriangleBuffer.h"
#include "util/Log.h"

namespace lumenfell::render {

bool BufferFactory::arbSupported = false;
bool BufferFactory::inited = false;

void BufferFactory::init() {
    if (inited) {
        return;
    }
    // Set before anything is logged, so a later request returns at the top even if the log call
    // throws.
    inited = true;
    // No capability is asked for: the buffer-object kinds are only for callers that pick
    // them themselves.
    arbSupported = false;
    util::Log::log(std::string("Using ARB Vertex Buffer Objects: ") +
                   (arbSupported ? "true" : "false"));
}

std::unique_ptr<TriangleBuffer> BufferFactory::createTriangleBuffer() {
    init();
    if (arbSupported) {
        return std::make_unique<ARBTriangleBuffer>();
    }
    return std::make_unique<ListTriangleBuffer>();
}

std::unique_ptr<IndexedTriangleBuffer> BufferFactory::createIndexedTriangleBuffer() {
    init();
    if (arbSupported) {
        return std::make_unique<ARBIndexedTriangleBuffer>();
    }
    return std::make_unique<VAIndexedTriangleBuffer>();
}

}  // namespace lumenfell::render
