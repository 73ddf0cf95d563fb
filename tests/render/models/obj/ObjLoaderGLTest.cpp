/*
 * Loads OBJ resources through the loader in a real GL context and checks the cache, the display
 * list, the failures and a lit picture. Resources are registered under a name first and then
 * loaded by that name, which is also the cache key, so each test uses names of its own. The list
 * is checked with GL feedback, which returns the transformed vertices instead of drawing them,
 * while the last test reads pixels back.
 */
#include "render/models/obj/ObjLoader.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "support/GLContext.h"
#include "support/TempDir.h"
#include "util/Errors.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {
namespace {

class ObjLoaderGL : public ::testing::Test {
protected:
    // Loading a model creates a display list, which needs a current context.
    void SetUp() override { test::GLContext::get(); }
};

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // The search resumes one character after each match, so overlapping matches would count as
    // well.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// One triangle spanning x -1 to 3, and an unused vertex far off.
const std::string kTriangle =
    "# made by the test\r\nmtllib t.mtl\r\nv -1 0 0\r\nv 3 2 0\r\nv 1 4 -2\r\nv 100 100 100\r\n"
    "vt 0.25 0.75\r\nvt 1 0\r\nvn 0 0 1\r\nusemtl m\r\nf 1/1/1 2/2/1 3/1/1 \r\n";

TEST_F(ObjLoaderGL, ModelsAreReadOnceAndCachedByName) {
    util::ResourceLoader::addResource("test/obj/cached.obj", kTriangle);
    // The capture spans both loads: a count of 1 in the log shows that the second call read
    // nothing.
    testing::internal::CaptureStderr();
    ObjModel* model = ObjLoader::loadObj("test/obj/cached.obj");
    ObjModel* again = ObjLoader::loadObj("test/obj/cached.obj");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(model, again);
    // Four, because the vertex that no face uses is counted as read.
    EXPECT_EQ(count(log, "Read 4 verticies"), 1U) << log;
    EXPECT_EQ(count(log, "Read 1 faces"), 1U) << log;
    EXPECT_NE(model->getListID(), 0U);

    // Upper and lower are relative to the centre: x runs from -1 to 3, so the centre is 1 and the
    // upper bound 2. The unused vertex at 100 must stay out, or the centre would be at 49.5.
    const Bounds& bounds = model->getRoughBounds();
    EXPECT_FLOAT_EQ(bounds.getCenter().x, 1.0F);
    EXPECT_FLOAT_EQ(bounds.getUpper().x, 2.0F);
    EXPECT_FLOAT_EQ(bounds.getCenter().y, 2.0F);
    EXPECT_FLOAT_EQ(bounds.getUpper().z, 1.0F);
    EXPECT_FLOAT_EQ(bounds.getLower().z, -1.0F);
}

TEST_F(ObjLoaderGL, TheListHoldsTheCornersInFileOrder) {
    util::ResourceLoader::addResource("test/obj/order.obj", kTriangle);
    const ObjModel* model = ObjLoader::loadObj("test/obj/order.obj");
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Wide enough to hold the whole triangle, since clipping would change the vertices that
    // feedback returns.
    glOrtho(-10, 10, -10, 10, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // A culled polygon produces no feedback.
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    std::vector<GLfloat> feedback(256);
    // The buffer has to be set before feedback mode is entered.
    glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D_COLOR_TEXTURE, feedback.data());
    glRenderMode(GL_FEEDBACK);
    model->render();
    // Leaving feedback mode returns the number of values written, or a negative number if the
    // buffer was too small, which the next assertion also catches.
    const GLint used = glRenderMode(GL_RENDER);
    // A polygon token, its vertex count, then per vertex x y z, r g b a, s t r q.
    ASSERT_GE(used, 2 + 3 * 11);
    ASSERT_EQ(feedback[0], GL_POLYGON_TOKEN);
    ASSERT_EQ(feedback[1], 3.0F);
    // Skips the token and the count, then 11 values a vertex: corner 1 starts at 13. Within a
    // corner, 0 is x, 7 is s and 8 is t.
    const auto vertex = [&](int i) { return feedback.data() + 2 + i * 11; };
    const float wantX[] = {-1, 3, 1};
    const float wantS[] = {0.25F, 1, 0.25F};
    const float wantT[] = {0.75F, 0, 0.75F};
    const int width = test::GLContext::get().width();
    for (int i = 0; i < 3; ++i) {
        // Maps -10 to 10 onto the window width: x -1 falls at 0.45 of it, 3 at 0.65 and 1 at 0.55.
        EXPECT_NEAR(vertex(i)[0], (wantX[i] + 10) / 20 * static_cast<float>(width), 0.01F);
        EXPECT_FLOAT_EQ(vertex(i)[7], wantS[i]);
        EXPECT_FLOAT_EQ(vertex(i)[8], wantT[i]);
    }
}

TEST_F(ObjLoaderGL, FailuresNameTheResourceAndCacheNothing) {
    try {
        ObjLoader::loadObj("test/obj/none.obj");
        ADD_FAILURE() << "a missing model loaded";
    } catch (const util::IoError& failure) {
        EXPECT_STREQ(failure.what(), "Unable to find: test/obj/none.obj");
    }
    // The same name now exists. The load succeeds only if the failure before it left nothing in
    // the cache.
    util::ResourceLoader::addResource("test/obj/none.obj", kTriangle);
    EXPECT_NE(ObjLoader::loadObj("test/obj/none.obj"), nullptr);

    util::ResourceLoader::addResource("test/obj/square.obj",
                                      kTriangle + "f 1/1/1 2/1/1 3/1/1 4/1/1 \r\n");
    // Vertex 4 exists, so the corner count is the only thing wrong with this face. The outer
    // exception has to name the resource and carry the parser's own message nested inside it.
    try {
        ObjLoader::loadObj("test/obj/square.obj");
        ADD_FAILURE() << "a square face loaded";
    } catch (const util::IoError&) {
        ADD_FAILURE() << "a square face is no I/O failure";
    } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find("test/obj/square.obj"), std::string::npos)
            << failure.what();
        try {
            // Throws the nested exception into the handler below; if nothing is nested it returns,
            // and the next line reports that.
            std::rethrow_if_nested(failure);
            ADD_FAILURE() << "the parser's failure is nested";
        } catch (const std::runtime_error& cause) {
            // The blank at the end of the face line is kept in the message, while the carriage
            // return is gone.
            EXPECT_STREQ(cause.what(), "Only triangles are supported: f 1/1/1 2/1/1 3/1/1 4/1/1 ");
        }
    }
    util::ResourceLoader::addResource("test/obj/square.obj", kTriangle);
    EXPECT_NE(ObjLoader::loadObj("test/obj/square.obj"), nullptr);

    util::ResourceLoader::addResource("test/obj/bad-number.obj", "v 1 x 2\n");
    try {
        ObjLoader::loadObj("test/obj/bad-number.obj");
        ADD_FAILURE() << "a bad number loaded";
    } catch (const util::IoError& failure) {
        EXPECT_NE(std::string(failure.what()).find("test/obj/bad-number.obj"), std::string::npos);
    }
}

// An octahedron of radius 1 with a normal per face, in the form the game's files use.
std::string octahedron() {
    std::string text =
        "v 1 0 0\r\nv -1 0 0\r\nv 0 1 0\r\nv 0 -1 0\r\nv 0 0 1\r\nv 0 0 -1\r\nvt 0 0\r\n";
    // Corners run counter-clockwise seen from outside, so back-face culling keeps the near side.
    // Row f must stay in step with signs[f]: corners 1, 3, 5 face along (1, 1, 1), the first
    // normal.
    const int faces[8][3] = {{1, 3, 5}, {3, 2, 5}, {2, 4, 5}, {4, 1, 5},
                             {3, 1, 6}, {2, 3, 6}, {4, 2, 6}, {1, 4, 6}};
    const char* signs[8] = {"1 1 1",  "-1 1 1",  "-1 -1 1",  "1 -1 1",
                            "1 1 -1", "-1 1 -1", "-1 -1 -1", "1 -1 -1"};
    for (int f = 0; f < 8; ++f) {
        text += std::string("vn ") + signs[f] + "\r\n";
    }
    for (int f = 0; f < 8; ++f) {
        text += "f";
        for (const int v : faces[f]) {
            // Normals are numbered from 1 in the file, hence f + 1.
            text += " " + std::to_string(v) + "/1/" + std::to_string(f + 1);
        }
        text += " \r\n";
    }
    return text;
}

TEST_F(ObjLoaderGL, DrawsALitModel) {
    auto& gl = test::GLContext::get();
    util::ResourceLoader::addResource("test/obj/octahedron.obj", octahedron());
    const ObjModel* model = ObjLoader::loadObj("test/obj/octahedron.obj");

    glViewport(0, 0, gl.width(), gl.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -2, 2, -5, 5);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.1F, 0.1F, 0.2F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // The normals are written as (1, 1, 1) and the like, about 1.73 long, and would light the
    // faces too brightly unscaled.
    glEnable(GL_NORMALIZE);
    const GLfloat light[] = {1, 1, 2, 0};
    // GL transforms the position by the modelview matrix of this moment. Set before the rotations,
    // the light stays fixed to the view while the model turns.
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    glDisable(GL_TEXTURE_2D);
    glRotatef(25, 1, 0, 0);
    glRotatef(35, 0, 1, 0);
    model->render();
    // GL state outlives the test body, so these are switched off again.
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glLoadIdentity();
    gl.saveScreenshot((test::artifactDir() / "obj-model.png").string());

    const auto pixels = gl.readPixels();
    const auto at = [&](int x, int y) {
        return &pixels[(static_cast<std::size_t>(y) * gl.width() + x) * 4];
    };
    EXPECT_GT(at(gl.width() / 2, gl.height() / 2)[0], 60) << "the model covers the middle";
    // The clear colour's red of 0.1 is 25.5 of 255, stored as 26. The model reaches only halfway
    // to the edges.
    EXPECT_EQ(at(5, 5)[0], 26) << "and not the corner";
}

}  // namespace
}  // namespace lumenfell::render
