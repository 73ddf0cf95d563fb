/*
 * Draws small generated MD3 models in a real GL context and checks the pixels. The first test
 * loads one model once per row of a table of buffer kinds, keeps the pictures of the first row as
 * the reference and requires the later rows to match them exactly. The second pins the scale from
 * file coordinates to drawn units. The model bytes come from the MD3 writer and reach the loader
 * as registered resources, so the fixture has to register them before a test loads the shared
 * model.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/buffer/BufferScene.h"
#include "render/buffer/array/ARBIndexedTriangleBuffer.h"
#include "render/buffer/array/ARBTriangleBuffer.h"
#include "render/buffer/array/VAIndexedTriangleBuffer.h"
#include "render/buffer/array/VATriangleBuffer.h"
#include "render/buffer/list/ListIndexedTriangleBuffer.h"
#include "render/buffer/list/ListTriangleBuffer.h"
#include "render/models/md3/MD3Loader.h"
#include "render/models/md3/MD3Writer.h"
#include "support/GLContext.h"
#include "support/TempDir.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {
namespace {

using test::BufferScene;
using test::only;

struct Way {
    const char* name;
    // Selects the loader's path, so it has to agree with the kind of buffer that `buffers`
    // supplies.
    bool indexed;
    BufferSource buffers;
};

// Every buffer kind, through the path of the model that uses it; the factory's own choice
// first.
std::vector<Way> everyWay() {
    return {
        {"the factory's plain buffers", false, {}},
        {"the factory's indexed buffers", true, {}},
        {"ListTriangleBuffer", false, only<ListTriangleBuffer>()},
        {"VATriangleBuffer", false, only<VATriangleBuffer>()},
        {"ARBTriangleBuffer", false, only<ARBTriangleBuffer>()},
        {"ListIndexedTriangleBuffer", true, only<ListIndexedTriangleBuffer>()},
        {"VAIndexedTriangleBuffer", true, only<VAIndexedTriangleBuffer>()},
        {"ARBIndexedTriangleBuffer", true, only<ARBIndexedTriangleBuffer>()},
    };
}

// A wide low square and a small high one, three frames, moving one unit right a frame.
std::string twoSquares() {
    test::MD3File file;
    // Has to equal the frame count given to squareSurface: write() puts this number in the file
    // header and each surface's own count in the surface header.
    file.frameCount = 3;
    file.surfaces = {test::squareSurface("wide", 3, 96, -64),
                     test::squareSurface("small", 3, 40, 48)};
    return file.write();
}

class MD3ModelGL : public ::testing::Test {
protected:
    void SetUp() override {
        test::GLContext::get();
        util::ResourceLoader::addResource("test/md3/gl-squares.md3", twoSquares());
    }
};

TEST_F(MD3ModelGL, EveryBufferKindDrawsTheSamePicture) {
    const BufferScene scene;
    std::vector<std::vector<std::uint8_t>> reference;
    for (const Way& way : everyWay()) {
        const auto model =
            MD3Loader::loadFromClasspath("test/md3/gl-squares.md3", way.indexed, way.buffers);
        for (int frame = 0; frame < 2; ++frame) {
            const auto pixels = scene.picture([&] {
                glLoadIdentity();
                glTranslatef(-1.5F, 0, 0);
                model->renderFrame(frame);
            });
            // True only while the first row draws: the size is 0 at frame 0 and 1 at frame 1, then
            // stays 2. The first row of the table therefore sets the standard for the others.
            if (reference.size() <= static_cast<std::size_t>(frame)) {
                reference.push_back(pixels);
                // At 150 pixels a unit the squares are 225 and about 94 pixels wide, roughly 59400
                // pixels together. The bound keeps blank pictures from passing as equal.
                EXPECT_GT(BufferScene::ink(pixels), 30000U) << "frame " << frame;
            } else {
                EXPECT_EQ(BufferScene::differences(pixels, reference[frame]), 0U)
                    << way.name << ", frame " << frame;
            }
        }
        // Released before the error check, so that an error raised by freeing the buffers is
        // reported under this row too.
        model->release();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << way.name;
    }
    // Frame 1 stands one unit, 150 pixels, right of frame 0.
    EXPECT_NEAR(BufferScene::inkCentreX(reference[1]) - BufferScene::inkCentreX(reference[0]),
                150.0, 0.5);

    const auto model = MD3Loader::loadFromClasspath("test/md3/gl-squares.md3", false);
    scene.picture([&] {
        glLoadIdentity();
        glTranslatef(-1.5F, 0, 0);
        model->renderFrame(0);
        // Adds to the translation above, so frame 1 appears 1.2 units below frame 0 and, by its
        // own movement, one unit to the right.
        glTranslatef(0, -1.2F, 0);
        model->renderFrame(1);
    });
    test::GLContext::get().saveScreenshot((test::artifactDir() / "md3-model.png").string());
    model->release();
}

TEST_F(MD3ModelGL, AFileUnitIsASixtyFourthOfAUnit) {
    test::MD3File file;
    file.surfaces = {test::squareSurface("unit", 1, 64, 0)};
    util::ResourceLoader::addResource("test/md3/gl-unit.md3", file.write());
    const auto model = MD3Loader::loadFromClasspath("test/md3/gl-unit.md3", true);
    const BufferScene scene;
    const auto pixels = scene.picture([&] {
        glLoadIdentity();
        model->renderFrame(0);
    });
    // One unit of the -2 to 2 view is 150 of the 600 pixels: a square of 150 by 150.
    EXPECT_NEAR(static_cast<double>(BufferScene::ink(pixels)), 150.0 * 150.0, 2 * 150.0);
    // The square runs from x 0, at pixel 300, to x 1, at pixel 450, so its centre is at 375.
    EXPECT_NEAR(BufferScene::inkCentreX(pixels), 300 + 75, 1.0);
    model->release();
}

}  // namespace
}  // namespace lumenfell::render
