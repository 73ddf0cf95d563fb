/*
 * Keeps a running total of the points a model asks for and throws once a part would take it past
 * the limit.
 */
#include "render/models/cio/PointBudget.h"

#include <stdexcept>
#include <string>

#include "util/Errors.h"

namespace lumenfell::render {

void PointBudget::add(std::string_view part, std::int32_t triangles, std::int32_t frames) {
    if (triangles < 0 || frames < 0) {
        throw std::invalid_argument(
            "Negative count in a point budget: " + std::to_string(triangles) + " triangles in " +
            std::to_string(frames) + " frames");
    }
    // Both counts are below 2^31, so 3 * triangles * frames stays below 2^64, and the total
    // never passes the limit before this is added.
    const std::uint64_t points = std::uint64_t{3} * static_cast<std::uint64_t>(triangles) *
                                 static_cast<std::uint64_t>(frames);
    const std::uint64_t total = total_ + points;
    // Reaching the limit exactly is allowed. A part of 1000 triangles in 1000 frames makes 3000000
    // points and passes; a second one brings 6000000 and throws, before total_ is changed.
    if (total > kLimit) {
        const auto counted = [](std::int64_t n, const char* what) {
            return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
        };
        std::string message = std::string(part) + counted(triangles, "triangle") + " in " +
                              counted(frames, "frame") + " make " + std::to_string(points) +
                              " points";
        // The two differ only when earlier parts have counted points, so a first part's message
        // leaves out the sum.
        if (total != points) {
            message += ", " + std::to_string(total) + " in all";
        }
        throw util::IoError(message + ", more than the " + std::to_string(kLimit) +
                            " a model may build");
    }
    total_ = total;
}

}  // namespace lumenfell::render
