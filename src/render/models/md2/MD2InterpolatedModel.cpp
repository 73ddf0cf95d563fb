/*
 * Builds, for each frame inside an animation, a row of committed triangle buffers that run from
 * that frame toward its successor. The constructor decodes all frames first, then blends positions
 * and normals per pose, and keeps only the buffers and step counts. Drawing turns a fraction into
 * a pose number and renders the stored buffer, so frames_ and steps_ must stay parallel, with as
 * many poses per frame as its step count.
 */
#include "render/models/md2/MD2InterpolatedModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "render/models/md2/MD2Frame.h"
#include "util/Errors.h"
#include "util/Numbers.h"

namespace lumenfell::render {

namespace {

// The first animation holding the frame, or nullptr.
const MD2Anim* requiredFrame(int frame, std::span<const MD2Anim> anims) {
    const auto found = std::find_if(anims.begin(), anims.end(),
                                    [&](const MD2Anim& anim) { return anim.contains(frame); });
    return found == anims.end() ? nullptr : &*found;
}

// Keeps overwriting the match, so the last animation holding the frame decides: a frame in
// animations 0 and 2 takes animSteps[2]. Without a match the result would be that of animation 0,
// so the constructor calls this only after requiredFrame has found one.
int stepsFor(int frame, std::span<const MD2Anim> anims, std::span<const int> animSteps) {
    std::size_t last = 0;
    for (std::size_t k = 0; k < anims.size(); ++k) {
        if (anims[k].contains(frame)) {
            last = k;
        }
    }
    // A list shorter than the animations is noticed only when a frame needs a missing entry.
    if (last >= animSteps.size()) {
        throw std::invalid_argument("No step count for animation " + std::to_string(last));
    }
    const int steps = animSteps[last];
    if (steps < 0) {
        throw std::invalid_argument("Negative step count " + std::to_string(steps) +
                                    " for animation " + std::to_string(last));
    }
    return steps;
}

Tuple3 blend(const Tuple3& a, float wa, const Tuple3& b, float wb) {
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb};
}

Tuple3 blend(const std::array<float, 3>& a, float wa, const std::array<float, 3>& b, float wb) {
    return blend(Tuple3(a[0], a[1], a[2]), wa, Tuple3(b[0], b[1], b[2]), wb);
}

}  // namespace

MD2InterpolatedModel::MD2InterpolatedModel(LittleEndianDataInputStream& in, const MD2Header& header,
                                           const MD2Faces& faces,
                                           const MD2TextureCoordinates& texCoords,
                                           std::span<const MD2Anim> anims,
                                           std::span<const int> animSteps,
                                           const BufferSource& buffers) {
    const int frameCount = std::max(header.getFrameCount(), 0);
    if (frameCount > 0) {
        MD2Frame::checkTriangles(faces, header.getVertCount(), texCoords);
    }
    // All frames are decoded before any blending, since a frame's successor may stand anywhere in
    // the file.
    std::vector<MD2Frame> read;
    read.reserve(static_cast<std::size_t>(frameCount));
    for (int f = 0; f < frameCount; ++f) {
        read.push_back(MD2Frame::read(in, header.getVertCount()));
    }
    // Frames outside every animation keep an empty pose list and zero steps, which renderFrame
    // rejects.
    frames_.resize(read.size());
    steps_.resize(read.size());

    for (int b = 0; b < frameCount; ++b) {
        const MD2Anim* anim = requiredFrame(b, anims);
        if (anim == nullptr) {
            continue;
        }
        const int next = anim->getNextFrame(b);
        const int n = stepsFor(b, anims, animSteps);
        const MD2Frame& from = read[static_cast<std::size_t>(b)];
        auto& poses = frames_[static_cast<std::size_t>(b)];
        steps_[static_cast<std::size_t>(b)] = n;
        for (int i = 0; i < n; ++i) {
            // The weight of the starting frame falls evenly from 1: with n = 4 it is 1, 0.75, 0.5
            // and 0.25. Weight 0, the successor itself, is not built.
            const float w = 1.0F + static_cast<float>(i) * (-1.0F / static_cast<float>(n));
            const float w2 = 1.0F - w;
            auto buffer = buffers.triangles();
            buffer->startSet();
            for (int face = 0; face < faces.getCount(); ++face) {
                // Tested inside the face loop, so a successor out of range is an error only when a
                // pose with at least one triangle needs it.
                if (next < 0 || next >= frameCount) {
                    throw util::IoError("frame " + std::to_string(b) + " blends toward frame " +
                                        std::to_string(next) + " of " + std::to_string(frameCount));
                }
                const MD2Frame& to = read[static_cast<std::size_t>(next)];
                for (const int corner : kCornerOrder) {
                    const int vertex = faces.getVertexIndex(face, corner);
                    const int tex = faces.getTexIndex(face, corner);
                    const auto v = static_cast<std::size_t>(vertex);
                    // Positions are indexed unchecked because checkTriangles has already bounded
                    // every vertex number; the normal rows of both frames are checked here by the
                    // lookup.
                    buffer->addPoint(blend(from.positions[v], w, to.positions[v], w2),
                                     blend(from.normal(vertex, b), w, to.normal(vertex, next), w2),
                                     Tuple2(texCoords.getU(tex), texCoords.getV(tex)));
                }
            }
            buffer->endSet();
            buffer->commit();
            poses.push_back(std::move(buffer));
        }
    }
}

void MD2InterpolatedModel::renderFrame(int frame, float t) const {
    if (frame < 0 || frame >= getFrameCount()) {
        throw std::runtime_error("No frame " + std::to_string(frame) + " in a model of " +
                                 std::to_string(getFrameCount()));
    }
    const auto& poses = frames_[static_cast<std::size_t>(frame)];
    const int steps = steps_[static_cast<std::size_t>(frame)];
    // With 4 steps, t = 0.6 gives 2.4 and so pose 2, while t = 1 gives 4 and is refused. With zero
    // steps no pose number passes the test.
    const int pose = util::truncateToInt(static_cast<float>(steps) * t);
    if (pose < 0 || pose >= steps) {
        throw std::runtime_error("Frame " + std::to_string(frame) + " has no pose at " +
                                 std::to_string(t) + " of " + std::to_string(steps));
    }
    poses[static_cast<std::size_t>(pose)]->render(0);
}

}  // namespace lumenfell::render
