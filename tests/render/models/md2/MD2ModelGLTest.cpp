/*
 * Draws a three-frame test square through real GL and judges the result by pixels: how many
 * differ, how many are inked and where their centre lies. SetUp gets the context and registers the
 * file's bytes under the name both tests load, so it has to come before either load. One test
 * holds the buffer kinds against each other, the other holds a blended pose against the two key
 * frames around it.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "render/buffer/BufferScene.h"
#include "render/buffer/array/ARBTriangleBuffer.h"
#include "render/buffer/array/VATriangleBuffer.h"
#include "render/buffer/list/ListTriangleBuffer.h"
#include "render/models/md2/MD2Loader.h"
#include "render/models/md2/MD2Writer.h"
#include "support/GLContext.h"
#include "support/TempDir.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {
namespace {

using test::BufferScene;
using test::only;

class MD2ModelGL : public ::testing::Test {
protected:
    void SetUp() override {
        test::GLContext::get();
        util::ResourceLoader::addResource("test/md2/gl-square.md2",
                                          test::squareModel({"walk1", "walk2", "walk3"}).write());
    }

    // The model's frames at the top left of the view, a unit of the file 0.6 of one;
    // `row` moves it down.
    static void place(int row = 0) {
        glLoadIdentity();
        glTranslatef(-1.8F, 1.9F, 0);
        glScalef(0.6F, 0.6F, 0.6F);
        // This shift comes after the scale, so it counts in file units: a row is 2.2 of them, or
        // 1.32 in the view.
        glTranslatef(0, -2.2F * static_cast<float>(row), 0);
    }
};

TEST_F(MD2ModelGL, EveryPlainBufferKindDrawsTheSamePicture) {
    const BufferScene scene;
    const std::pair<const char*, BufferSource> ways[] = {
        {"the factory's buffers", {}},
        {"ListTriangleBuffer", only<ListTriangleBuffer>()},
        {"VATriangleBuffer", only<VATriangleBuffer>()},
        {"ARBTriangleBuffer", only<ARBTriangleBuffer>()},
    };
    std::vector<std::vector<std::uint8_t>> reference;
    for (const auto& [name, buffers] : ways) {
        const auto model = MD2Loader::load("test/md2/gl-square.md2", buffers);
        for (int frame = 0; frame < 3; ++frame) {
            const auto pixels = scene.picture([&] {
                place();
                model->renderFrame(frame);
            });
            // The first way fills the reference, one picture a frame, and the later ways are
            // compared with it. The ink floor matters because blank pictures would match each
            // other too.
            if (reference.size() <= static_cast<std::size_t>(frame)) {
                reference.push_back(pixels);
                EXPECT_GT(BufferScene::ink(pixels), 20000U) << "frame " << frame;
            } else {
                EXPECT_EQ(BufferScene::differences(pixels, reference[frame]), 0U)
                    << name << ", frame " << frame;
            }
        }
    }
}

TEST_F(MD2ModelGL, AnInBetweenPoseLiesBetweenItsKeyFrames) {
    const BufferScene scene;
    const MD2Anim anims[] = {MD2Anim(0, 2, 10, true)};
    const int steps[] = {4};
    const auto model = MD2Loader::loadInterpolated("test/md2/gl-square.md2", anims, steps);
    const auto draw = [&](int frame, float t) {
        return scene.picture([&] {
            place();
            model->renderFrame(frame, t);
        });
    };
    const auto first = draw(0, 0);
    const auto second = draw(1, 0);
    const auto between = draw(0, 0.5F);
    const double from = BufferScene::inkCentreX(first);
    const double to = BufferScene::inkCentreX(second);
    const double mid = BufferScene::inkCentreX(between);
    // Without a clear gap the midpoint check below would also pass for a model that never moves.
    EXPECT_GT(to - from, 50.0);
    EXPECT_NEAR(mid, (from + to) / 2, 1.0);
    // The square's side is 2 units in frame 0 and 2.25 in frame 1, so the blended one is 2.125 and
    // its area must fall strictly between theirs.
    EXPECT_GT(BufferScene::ink(between), BufferScene::ink(first));
    EXPECT_LT(BufferScene::ink(between), BufferScene::ink(second));

    // An animation's clock half way through frame 0 draws the same pose.
    MD2Anim clock = anims[0].copy();
    clock.update(50);
    const auto clocked = scene.picture([&] {
        place();
        clock.render(*model);
    });
    EXPECT_EQ(BufferScene::differences(clocked, between), 0U);

    const auto plain = MD2Loader::load("test/md2/gl-square.md2");
    // Frame 0, the pose half way to frame 1, and frame 1, from the top down.
    scene.picture([&] {
        place(0);
        plain->renderFrame(0);
        place(1);
        model->renderFrame(0, 0.5F);
        place(2);
        plain->renderFrame(1);
    });
    test::GLContext::get().saveScreenshot((test::artifactDir() / "md2-in-between.png").string());
}

}  // namespace
}  // namespace lumenfell::render
