#pragma once

#include <cstdint>
#include <string_view>

namespace lumenfell::render {

// The points a keyframe model builds into its buffers, three for every triangle in every
// frame, counted from a file's counts before anything is built. Each section of a file is
// checked against the file's length, but the counts multiply: sections that overlap let a
// file of 100 KB claim thousands of triangles in thousands of frames, tens of millions of
// points. No real model of these kinds comes near kLimit, so a file asking for more is
// refused as damaged.
class PointBudget {
public:
    static constexpr std::uint64_t kLimit = std::uint64_t{1} << 22;

    // Counts `triangles` drawn in each of `frames` frames; `part` (such as "surface 2: ")
    // leads the message. Past the limit this is util::IoError "<part>T triangles in F
    // frames make P points[, A in all], more than the 4194304 a model may build", and the
    // budget stays as it was. A negative count is std::invalid_argument: the readers refuse
    // those first.
    void add(std::string_view part, std::int32_t triangles, std::int32_t frames);
    std::uint64_t total() const { return total_; }

private:
    std::uint64_t total_ = 0;
};

}  // namespace lumenfell::render
