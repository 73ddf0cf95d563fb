#include <gtest/gtest.h>

#include "render/sprite/Sprite.h"
#include "render/sprite/SpriteSheet.h"
#include "render/texture/TgaFixture.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {
namespace {

// The image is read before any GL call, so no context is needed to see it fail.
TEST(SpriteSheetDeathTest, AnUnreadableImageEndsTheProgram) {
    const std::string whole = test::makeTga(16, 16, 32, test::Rgba{1, 2, 3, 255});
    util::ResourceLoader::addResource("test/sprite/cut.tga", whole.substr(0, 100));
    EXPECT_EXIT(SpriteSheet("test/sprite/cut.tga", 8, 8), ::testing::ExitedWithCode(1),
                "Unable to load sprite sheet: test/sprite/cut.tga");
    EXPECT_EXIT(Sprite("test/sprite/cut.tga"), ::testing::ExitedWithCode(1),
                "Unable to load texture: test/sprite/cut.tga");
}

}  // namespace
}  // namespace lumenfell::render
