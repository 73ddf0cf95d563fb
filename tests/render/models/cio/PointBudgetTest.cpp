/*
 * Adds up the points a model would build, three for each triangle in each frame, and checks that
 * passing 4194304 is refused with an error that quotes the counts. Each case starts a fresh
 * budget, applies its adds in order and then compares the total, which a refused add must leave as
 * it was.
 */
#include "render/models/cio/PointBudget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "util/Errors.h"

namespace lumenfell::render {
namespace {

TEST(PointBudget, RefusesPastTheLimitWithTheCountsAndKeepsWhatItHad) {
    struct Case {
        const char* what;
        // Each add but the last is accepted.
        std::vector<std::pair<std::int32_t, std::int32_t>> adds;
        // The message of the last add, or nullptr when it is accepted too.
        const char* message;
        std::uint64_t total;
    };
    // 1398101 triangles make 4194303 points. Totals are multiples of 3, so the next possible one
    // is 4194306 and the limit itself is not reachable. The largest product, 3 * 2147483647 *
    // 2147483647, passes the signed 64-bit range but fits the unsigned one, even with 4194303
    // added.
    const Case cases[] = {
        {"one below the limit", {{1398101, 1}}, nullptr, 4194303},
        {"three more points pass it",
         {{1398101, 1}, {1, 1}},
         "1 triangle in 1 frame make 3 points, 4194306 in all, more than the 4194304 a model "
         "may build",
         4194303},
        {"no frames build nothing", {{INT32_MAX, 0}, {0, INT32_MAX}}, nullptr, 0},
        {"the largest counts, whose product passes 2^63",
         {{INT32_MAX, INT32_MAX}},
         "2147483647 triangles in 2147483647 frames make 13835058042397261827 points, more than",
         0},
        {"the largest counts after the limit is almost used",
         {{1398101, 1}, {INT32_MAX, INT32_MAX}},
         "make 13835058042397261827 points, 13835058042401456130 in all",
         4194303},
        {"parts under the limit that pass it together",
         {{1000, 1000}, {1000, 400}},
         "part: 1000 triangles in 400 frames make 1200000 points, 4200000 in all",
         3000000},
    };
    for (const Case& c : cases) {
        PointBudget budget;
        for (std::size_t i = 0; i < c.adds.size(); ++i) {
            const auto [triangles, frames] = c.adds[i];
            const bool last = i + 1 == c.adds.size();
            if (!last || c.message == nullptr) {
                EXPECT_NO_THROW(budget.add("part: ", triangles, frames)) << c.what << ", add " << i;
                continue;
            }
            try {
                budget.add("part: ", triangles, frames);
                ADD_FAILURE() << c.what << ": accepted";
            } catch (const util::IoError& failure) {
                // The message is searched for a part, so a case may list only the words and
                // numbers it is about.
                EXPECT_NE(std::string(failure.what()).find(c.message), std::string::npos)
                    << c.what << ": " << failure.what();
            }
        }
        EXPECT_EQ(budget.total(), c.total) << c.what;
    }
    PointBudget budget;
    // Negative counts are a caller's mistake and raise a different exception from a model that is
    // too large.
    EXPECT_THROW(budget.add("", -1, 1), std::invalid_argument);
    EXPECT_THROW(budget.add("", 1, -1), std::invalid_argument);
    EXPECT_EQ(budget.total(), 0U);
}

}  // namespace
}  // namespace lumenfell::render
