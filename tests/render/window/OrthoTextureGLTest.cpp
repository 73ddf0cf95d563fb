#include <GL/gl.h>
#include <gtest/gtest.h>

#include "glui/font/BitmapFont.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "render/texture/TgaFixture.h"
#include "support/GLContext.h"
#include "support/SizedWindow.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {
namespace {

// The screen space and the fonts save and restore GL's enable bits around their drawing.
// A texture bound inside, with texturing off outside, must still draw textured when it is
// bound again afterwards: the restore turned texturing off behind the texture cache.
class OrthoTextureGLTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::GLContext::get();
        util::ResourceLoader::addResource("test/ortho/red.tga",
                                          test::makeTga(4, 4, 24, test::Rgba{255, 0, 0, 255}));
        texture_ = TextureLoader::get().getTextureLinear("test/ortho/red.tga");
        Texture::bindNone();
    }
    void TearDown() override { Texture::bindNone(); }

    static bool texturing() { return glIsEnabled(GL_TEXTURE_2D) == GL_TRUE; }

    Texture* texture_ = nullptr;
};

TEST_F(OrthoTextureGLTest, LeavingTheScreenSpaceDoesNotLeaveTheNextBindUntextured) {
    test::SizedWindow window(600, 600);
    window.get().enterOrtho(600, 600);
    texture_->bind();
    ASSERT_TRUE(texturing());
    window.get().leaveOrtho();
    ASSERT_FALSE(texturing()) << "the enable bits were restored";
    texture_->bind();
    EXPECT_TRUE(texturing());
}

TEST_F(OrthoTextureGLTest, DrawingTextDoesNotLeaveTheNextBindUntextured) {
    util::ResourceLoader::addResource("test/ortho/font.tga",
                                      test::makeTga(256, 256, 32, test::Rgba{255, 255, 255, 255}));
    glui::BitmapFont font("test/ortho/font.tga", 16, 16);
    Texture* sheet = TextureLoader::get().getTextureLinear("test/ortho/font.tga");
    Texture::bindNone();
    font.drawString(0, 16, "A");
    ASSERT_FALSE(texturing());
    sheet->bind();
    EXPECT_TRUE(texturing());
}

}  // namespace
}  // namespace lumenfell::render
