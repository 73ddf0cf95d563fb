// The guard every logged item copy is rebuilt in.
#include <gtest/gtest.h>

#include <stdexcept>

#include "marbolix/items/ItemSupport.h"
#include "support/LevelFixture.h"
#include "util/Errors.h"

namespace lumenfell::marbolix {
namespace {

// The builder's outcome decides the result: a util::IoError is caught, its message goes to
// standard error and the caller gets null, while std::invalid_argument passes straight through, so
// a bad item is not mistaken for an unreadable resource.
TEST(ItemSupportTest, AFailureToReadLeavesTheItemOutAndIsLoggedWhileAnyOtherGoesOn) {
    testing::internal::CaptureStderr();
    const std::unique_ptr<MapElement> unread = items::guardedCopy(
        []() -> std::unique_ptr<MapElement> { throw util::IoError("Unable to find: res/x"); });
    // Ends the capture, so output from the checks below shows up normally.
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(unread, nullptr);
    EXPECT_NE(log.find("Unable to find: res/x"), std::string::npos) << log;

    EXPECT_THROW(items::guardedCopy(
                     []() -> std::unique_ptr<MapElement> { throw std::invalid_argument("fault"); }),
                 std::invalid_argument);
    EXPECT_NE(items::guardedCopy([&] { return std::make_unique<test::TestWall>(1, 1, 1, 1); }),
              nullptr);
}

}  // namespace
}  // namespace lumenfell::marbolix
