/*
 * Checks what sprite sheets and single sprites send to OpenGL. Most tests run a draw in feedback
 * mode, where GL returns the transformed corners with their colours and texture coordinates
 * instead of drawing pixels, then reduce them to distinct corners and look these up by position.
 * The last test draws for real and reads pixels back. The tests also check the state a draw leaves
 * behind: the matrix, the current colour, the bound texture and the loader's deferred flag.
 */
#include "render/sprite/SpriteSheet.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "render/sprite/Sprite.h"
#include "render/texture/TextureLoader.h"
#include "render/texture/TgaFixture.h"
#include "state/loading/LoadingList.h"
#include "support/GLContext.h"
#include "support/TempDir.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {
namespace {

// One feedback vertex without its depth and the last two texture coordinates, which no test looks
// at.
struct Corner {
    float x, y;
    float r, g, b, a;
    float s, t;
};

// The corners `draw` sends, in order, in window pixels (the projection maps one unit
// to one pixel, y up: the same numbers as the y-down screen space).
std::vector<Corner> corners(const std::function<void()>& draw) {
    std::vector<GLfloat> feedback(4096);
    // The buffer has to be set before feedback mode is entered, and must stay in place until the
    // mode is left.
    glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D_COLOR_TEXTURE, feedback.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode returns the number of floats written, or a negative number if the
    // buffer was too small; the loop then does not run and the result is empty.
    const GLint used = glRenderMode(GL_RENDER);
    std::vector<Corner> out;
    for (GLint i = 0; i < used;) {
        // A polygon record is a token, a vertex count and the vertices, 11 floats each: x, y, z,
        // four colour values and four texture coordinates. One quad takes 2 + 4 * 11 = 46 floats.
        // Points and lines have no count, so `draw` may only send polygons.
        const auto n = static_cast<GLint>(feedback[static_cast<std::size_t>(i) + 1]);
        for (GLint v = 0; v < n; ++v) {
            const GLfloat* f = feedback.data() + i + 2 + v * 11;
            out.push_back({f[0], f[1], f[3], f[4], f[5], f[6], f[7], f[8]});
        }
        i += 2 + n * 11;
    }
    return out;
}

// GL may hand a quad back split into triangles: the distinct corners, each once.
std::vector<Corner> distinct(const std::vector<Corner>& all) {
    std::vector<Corner> out;
    for (const Corner& c : all) {
        bool seen = false;
        for (const Corner& o : out) {
            // Only the position is compared, so the first corner seen at a place keeps its colour
            // and texture coordinates. Quads drawn together must not touch, or their shared
            // corners would merge.
            seen = seen || (std::abs(o.x - c.x) < 0.01F && std::abs(o.y - c.y) < 0.01F);
        }
        if (!seen) {
            out.push_back(c);
        }
    }
    return out;
}

class SpriteSheetGL : public ::testing::Test {
protected:
    void SetUp() override {
        auto& gl = test::GLContext::get();
        // The matrices are set afresh for each test, since DrawsTiles leaves a y-down projection
        // behind.
        glViewport(0, 0, gl.width(), gl.height());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, gl.width(), 0, gl.height(), -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glColor4f(1, 1, 1, 1);
        util::ResourceLoader::addResource("test/sprite/sheet.tga",
                                          test::makeTga(256, 256, 32, test::Rgba{9, 9, 9, 255}));
    }
};

// The corner at (x, y), which must be there.
Corner cornerAt(const std::vector<Corner>& corners, float x, float y) {
    for (const Corner& c : corners) {
        if (std::abs(c.x - x) < 0.01F && std::abs(c.y - y) < 0.01F) {
            return c;
        }
    }
    // The failure is recorded without ending the test, and the zeroed corner lets the caller's
    // checks go on.
    ADD_FAILURE() << "no corner at " << x << ", " << y;
    return {};
}

void expectCorner(const std::vector<Corner>& corners, float x, float y, float s, float t) {
    const Corner c = cornerAt(corners, x, y);
    EXPECT_FLOAT_EQ(c.s, s) << x << ", " << y;
    EXPECT_FLOAT_EQ(c.t, t) << x << ", " << y;
}

void expectIdentity() {
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    for (int i = 0; i < 16; ++i) {
        // Indices 0, 5, 10 and 15 are the diagonal. The tolerance allows for rounding when a move
        // or turn is undone by its inverse.
        EXPECT_NEAR(m[i], i % 5 == 0 ? 1.0F : 0.0F, 1e-4F) << "the matrix is put back";
    }
}

TEST_F(SpriteSheetGL, DrawsATileAsOneQuad) {
    SpriteSheet sheet("test/sprite/sheet.tga", 16, 16);
    const auto raw = corners([&] { sheet.draw(10, 20, 3, 2); });
    const auto drawn = distinct(raw);
    ASSERT_EQ(drawn.size(), 4U);
    // Top-left, bottom-left, bottom-right, top-right in the y-down screen space wind
    // clockwise in these y-up window pixels, however GL splits the quad.
    const float turn = (raw[1].x - raw[0].x) * (raw[2].y - raw[0].y) -
                       (raw[1].y - raw[0].y) * (raw[2].x - raw[0].x);
    EXPECT_LT(turn, 0.0F);
    // Tile (3, 2) of 16 pixels in a 256-pixel sheet starts at 48 / 256 = 0.1875 and 32 / 256 =
    // 0.125, and spans 0.0625 each way.
    expectCorner(drawn, 10, 20, 0.1875F, 0.125F);
    expectCorner(drawn, 10, 36, 0.1875F, 0.1875F);
    expectCorner(drawn, 26, 36, 0.25F, 0.1875F);
    expectCorner(drawn, 26, 20, 0.25F, 0.125F);
    expectIdentity();
    EXPECT_EQ(Texture::getLastBind(), sheet.getTexture());

    struct Scale {
        float scale;
        float side;
    };
    // The scaled side is cut to whole pixels: 16 * 0.99 = 15.84 gives 15, not 16.
    for (const Scale c : {Scale{1.5F, 24}, Scale{0.99F, 15}}) {
        const auto scaled = distinct(corners([&] { sheet.draw(0, 0, 0, 0, c.scale); }));
        ASSERT_EQ(scaled.size(), 4U);
        cornerAt(scaled, c.side, c.side);
    }
}

TEST_F(SpriteSheetGL, DrawQuadOnlyEmitsCornersIntoTheCallersRun) {
    SpriteSheet sheet("test/sprite/sheet.tga", 16, 16);
    // Clearing the last bind first makes a bind by drawQuad show up. GL does not allow one between
    // glBegin and glEnd, so the caller has to bind beforehand.
    Texture::bindNone();
    const auto drawn = distinct(corners([&] {
        glBegin(GL_QUADS);
        // The last two arguments are the size on screen; the texture coordinates still cover the
        // whole 16-pixel tile.
        sheet.drawQuad(100, 50, 0, 0, 8, 8);
        sheet.drawQuad(200, 50, 1, 0, 1.0F);
        glEnd();
    }));
    EXPECT_EQ(Texture::getLastBind(), nullptr) << "no bind of its own";
    ASSERT_EQ(drawn.size(), 8U);
    expectCorner(drawn, 100, 50, 0, 0);
    expectCorner(drawn, 100, 58, 0, 0.0625F);
    expectCorner(drawn, 108, 58, 0.0625F, 0.0625F);
    expectCorner(drawn, 108, 50, 0.0625F, 0);
    expectCorner(drawn, 216, 66, 0.125F, 0.0625F);
    expectIdentity();
}

TEST_F(SpriteSheetGL, TheGradientShadesTopToBottomAndLeavesTheTopColour) {
    SpriteSheet sheet("test/sprite/sheet.tga", 16, 16);
    Texture::bindNone();
    glDisable(GL_TEXTURE_2D);
    const Color top(1, 0, 0, 1);
    const Color bottom(0, 0, 1, 1);
    const auto drawn = distinct(corners([&] { sheet.draw(0, 0, 0, 0, top, bottom); }));
    Texture::bindNone();
    ASSERT_EQ(drawn.size(), 4U);
    for (const float x : {0.0F, 16.0F}) {
        EXPECT_FLOAT_EQ(cornerAt(drawn, x, 0).r, 1.0F) << "top " << x;
        EXPECT_FLOAT_EQ(cornerAt(drawn, x, 16).r, 0.0F) << "bottom " << x;
        EXPECT_FLOAT_EQ(cornerAt(drawn, x, 16).b, 1.0F) << "bottom " << x;
    }
    GLfloat current[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, current);
    // The draw leaves its top colour as the current one, so a caller who wants another must set it
    // again.
    EXPECT_FLOAT_EQ(current[0], 1.0F);
    EXPECT_FLOAT_EQ(current[2], 0.0F);
    glColor4f(1, 1, 1, 1);
}

TEST_F(SpriteSheetGL, LoadsAtOnceWhateverTheDeferredFlagSays) {
    state::LoadingList::clear();
    util::ResourceLoader::addResource("test/sprite/deferred.tga",
                                      test::makeTga(64, 32, 32, test::Rgba{1, 1, 1, 255}));
    TextureLoader& store = TextureLoader::get();
    store.setDeferredLoading(true);
    Texture* placeholder = store.getTextureLinear("test/sprite/deferred.tga");
    const SpriteSheet sheet("test/sprite/deferred.tga", 16, 16);
    // The constructor must put the flag back as it was: on here, and off for the second sheet
    // below.
    EXPECT_TRUE(store.getDeferredLoading());
    EXPECT_NE(sheet.getTexture(), placeholder);
    EXPECT_EQ(sheet.getTexture()->getImageWidth(), 64);
    store.setDeferredLoading(false);
    util::ResourceLoader::addResource("test/sprite/off.tga",
                                      test::makeTga(16, 16, 32, test::Rgba{1, 1, 1, 255}));
    const SpriteSheet off("test/sprite/off.tga", 16, 16);
    EXPECT_FALSE(store.getDeferredLoading());
    state::LoadingList::clear();
}

TEST_F(SpriteSheetGL, SpritesMirrorAndTurnAboutTheirCentre) {
    util::ResourceLoader::addResource("test/sprite/sprite.tga",
                                      test::makeTga(31, 31, 32, test::Rgba{1, 1, 1, 255}));
    Sprite sprite("test/sprite/sprite.tga");
    EXPECT_EQ(sprite.getWidth(), 31);
    // The 31-pixel image lies in a 32-pixel texture, so its far edge is at 0.96875 and not at 1.
    const float w = 31.0F / 32;
    const auto plain = distinct(corners([&] { sprite.draw(10, 10); }));
    ASSERT_EQ(plain.size(), 4U);
    expectCorner(plain, 10, 10, 0, 0);
    expectCorner(plain, 41, 41, w, w);
    sprite.setFlipX(true);
    const auto flipped = distinct(corners([&] { sprite.draw(10, 10); }));
    ASSERT_EQ(flipped.size(), 4U);
    expectCorner(flipped, 10, 10, w, 0);
    expectCorner(flipped, 41, 41, 0, w);
    expectIdentity();

    // A quarter turn about (15, 15) from the top-left corner, never mirrored.
    const auto turned = distinct(corners([&] { sprite.drawRotated(100, 100, 90); }));
    ASSERT_EQ(turned.size(), 4U);
    expectCorner(turned, 115, 85, 0, 0);
    expectCorner(turned, 84, 116, w, w);
    expectIdentity();
}

TEST_F(SpriteSheetGL, DrawsTiles) {
    auto& gl = test::GLContext::get();
    // Four by four tiles of 16 pixels, each its own colour, a white frame inside.
    util::ResourceLoader::addResource(
        "test/sprite/tiles.tga", test::makeTga(64, 64, 32, [](int x, int y) {
            // The white lines mark where a tile begins, so a neighbour's edge drawn by mistake is
            // easy to see in the screenshot.
            if (x % 16 == 0 || y % 16 == 0) {
                return test::Rgba{255, 255, 255, 255};
            }
            return test::Rgba{static_cast<std::uint8_t>(60 * (x / 16)),
                              static_cast<std::uint8_t>(60 * (y / 16)), 120, 255};
        }));
    SpriteSheet sheet("test/sprite/tiles.tga", 16, 16);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 600, 600, 0, -1, 1);  // the screens' y-down space
    glMatrixMode(GL_MODELVIEW);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (int ty = 0; ty < 4; ++ty) {
        for (int tx = 0; tx < 4; ++tx) {
            sheet.draw(40 + tx * 70, 40 + ty * 70, tx, ty, 4.0F);
        }
    }
    sheet.draw(340, 340, 3, 0, Color(1, 1, 0, 1), Color(1, 0, 0, 1));
    // The gradient left yellow as the current colour, which would tint the tiles below.
    glColor4f(1, 1, 1, 1);
    sheet.getTexture()->bind();
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        sheet.drawQuad(340 + i * 40, 420, i, 3, 2.0F);
    }
    glEnd();
    glDisable(GL_BLEND);
    Texture::bindNone();
    gl.saveScreenshot((test::artifactDir() / "sprite-sheet.png").string());

    const auto pixels = gl.readPixels();
    const auto red = [&](int x, int y) {
        // The pixels come bottom row first with four bytes each, so y is turned over to count from
        // the top. One unit is one pixel only in a 600 by 600 viewport.
        return pixels[(static_cast<std::size_t>(gl.height() - 1 - y) * gl.width() + x) * 4];
    };
    // 30 pixels into a tile drawn at scale 4 is its texel 7, well clear of the white frame; column
    // 3 has red 60 * 3 = 180.
    EXPECT_EQ(red(40 + 3 * 70 + 30, 40 + 30), 180) << "tile (3, 0) lies top right";
    EXPECT_EQ(red(40 + 30, 40 + 3 * 70 + 30), 0) << "tile (0, 3) bottom left";
}

}  // namespace
}  // namespace lumenfell::render
