/*
 * Runs the particle engine in a real GL context and checks drawing order, sorting, materials,
 * blending and the state left behind, on both the immediate and the vertex array path. For the
 * order tests each particle gets an x of its own, the projection makes that x a pixel position,
 * and GL feedback returns the polygons in the order drawn. Blending and the emitters are checked
 * from pixels instead. An emitter that does nothing keeps the engine to the particles a test adds
 * by hand.
 */
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "render/particles/FireEmitter.h"
#include "render/particles/ParticleEngine.h"
#include "render/particles/StandardEmitter.h"
#include "render/texture/TextureLoader.h"
#include "render/texture/TgaFixture.h"
#include "support/GLContext.h"
#include "support/TempDir.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {
namespace {

// Adds no particles, so the tests that use it know exactly which ones exist.
struct NoEmitter : Emitter {
    void init(ParticleEngine&) override {}
    void update(int, ParticleEngine&) override {}
};

// A soft white disc.
Texture* particleTexture() {
    // Built on the first call and shared by the later ones, which need no second upload.
    static Texture* texture = [] {
        util::ResourceLoader::addResource(
            "test/particles/disc.tga", test::makeTga(32, 32, 32, [](int x, int y) {
                const float r =
                    std::hypot(static_cast<float>(x) - 15.5F, static_cast<float>(y) - 15.5F);
                // Falls from about 0.96 beside the centre to 0 at radius 16. In the corners r is
                // about 21.9 and the result would be negative, so it is clamped before the
                // conversion to a byte.
                const float a = std::max(0.0F, 1.0F - r / 16.0F);
                return test::Rgba{255, 255, 255, static_cast<std::uint8_t>(a * 255.0F)};
            }));
        return TextureLoader::get().getTextureLinear("test/particles/disc.tga");
    }();
    return texture;
}

class ParticleEngineGL : public ::testing::Test {
protected:
    void SetUp() override {
        test::GLContext::get();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit of x is one pixel, so a particle's x names it in the feedback.
        glOrtho(0, test::GLContext::get().width(), 0, test::GLContext::get().height(), -1000, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        // With colour material on, glColor would change the material that the lit test reads back.
        glDisable(GL_COLOR_MATERIAL);
    }
    NoEmitter emitter;
};

// The x of each particle in the order the engine draws them.
std::vector<int> drawnOrder(ParticleEngine& engine, bool lit = false) {
    // Room for 65536 values. A quad takes 14 and two triangles 22, so even 300 particles need at
    // most 6600.
    std::vector<GLfloat> feedback(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D, feedback.data());
    glRenderMode(GL_FEEDBACK);
    engine.render(0, lit);
    const GLint used = glRenderMode(GL_RENDER);
    std::vector<int> order;
    // Records vary in length, so the index advances at the end of the body. An overflowed buffer
    // gives a negative count, and the result is then empty.
    for (GLint i = 0; i < used;) {
        const auto token = static_cast<GLint>(feedback[static_cast<std::size_t>(i)]);
        if (token != GL_POLYGON_TOKEN) {
            ADD_FAILURE() << "unexpected feedback token " << token;
            // The length of another kind of record is not known here, so reading cannot go on.
            break;
        }
        const auto n = static_cast<GLint>(feedback[static_cast<std::size_t>(i) + 1]);
        float sum = 0;
        for (GLint v = 0; v < n; ++v) {
            sum += feedback[static_cast<std::size_t>(i + 2 + v * 3)];
        }
        // The mean of the corners rounds to the particle's x because the particles are tiny; even
        // one half of a split quad has its mean close enough.
        const int x = static_cast<int>(std::lround(sum / static_cast<float>(n)));
        // A particle drawn as several polygons in a row counts once. Two neighbours with the same
        // x would merge as well, so tests must give distinct ones.
        if (order.empty() || order.back() != x) {
            order.push_back(x);
        }
        i += 2 + n * 3;
    }
    return order;
}

int addParticle(ParticleEngine& engine, float x, float z) {
    const int id = engine.getParticle(1000);
    engine.setPos(id, x, 100, z);
    engine.setSize(id, 0.5F);
    engine.setColor(id, 1, 1, 1, 1);
    // Returned so that a caller can replace the white colour.
    return id;
}

TEST_F(ParticleEngineGL, DrawsInDepthOrderOnBothPaths) {
    struct Case {
        bool vertexArray;
        // 1 draws the lowest z first, -1 the highest first.
        int zSort;
        std::vector<int> order;
    };
    // x 10 at z 2, x 20 at z 0, x 30 at z 1.
    for (const Case& c : {Case{false, 1, {20, 30, 10}}, Case{true, 1, {20, 30, 10}},
                          Case{false, -1, {10, 30, 20}}, Case{true, -1, {10, 30, 20}}}) {
        SCOPED_TRACE(std::string(c.vertexArray ? "arrays" : "immediate") + " z-sort " +
                     std::to_string(c.zSort));
        ParticleEngine engine(8, particleTexture(), emitter, true, c.vertexArray, c.zSort);
        // Added with z 2, 0, 1, which is neither order: an engine that did not sort would draw 10,
        // 20, 30 and fail all four cases.
        addParticle(engine, 10, 2);
        addParticle(engine, 20, 0);
        addParticle(engine, 30, 1);
        EXPECT_EQ(drawnOrder(engine), c.order);
        EXPECT_EQ(drawnOrder(engine), c.order) << "and again, from the sorted list";
        // Blending and the client arrays must be off after a render. An array left enabled would
        // be read by whatever draws with arrays next.
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
        EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    }
}

TEST_F(ParticleEngineGL, DepthsThatAreNotNumbersCannotBreakTheSort) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const bool vertexArray : {false, true}) {
        ParticleEngine engine(300, particleTexture(), emitter, true, vertexArray, 1);
        // Indexed by x. Comparisons with NaN are false, so a plain less-than is no valid ordering
        // for a sort once NaN is mixed with numbers.
        std::vector<float> depth(600, nan);
        std::mt19937 random(3);
        // Odd x from 1 to 599 make 300 particles, as many as the engine is created for. The 100
        // that are multiples of 3 keep NaN, and the other 200 get depths 0 to 49 with many ties.
        for (int x = 1; x < 600; x += 2) {
            if (x % 3 != 0) {
                depth[static_cast<std::size_t>(x)] = static_cast<float>(random() % 50);
            }
            addParticle(engine, static_cast<float>(x), depth[static_cast<std::size_t>(x)]);
        }
        const std::vector<int> order = drawnOrder(engine);
        float last = -1;
        for (const int x : order) {
            const float z = depth[static_cast<std::size_t>(x)];
            // Particles without a depth may stand anywhere; the rest must still never go down in
            // z.
            if (!std::isnan(z)) {
                EXPECT_GE(z, last) << "x " << x;
                last = z;
            }
        }
        // Guards against an empty order passing the loop. The 200 real depths clear the bound even
        // if GL returns no polygon for the NaN ones.
        EXPECT_GT(order.size(), 150U);
    }
}

TEST_F(ParticleEngineGL, LitParticlesSetTheDiffuseMaterialAndLeaveTheColour) {
    ParticleEngine engine(4, particleTexture(), emitter, false, false, 1);
    // At z 1 this one is drawn after the other, so its colour is the one that remains in the
    // material.
    engine.setColor(addParticle(engine, 10, 1), 0.2F, 0.4F, 0.6F, 0.8F);
    engine.setColor(addParticle(engine, 20, 0), 0.9F, 0.9F, 0.9F, 0.9F);
    // Differs from both particles, so a colour set by the engine would show.
    glColor4f(0.3F, 0.3F, 0.3F, 1.0F);
    EXPECT_EQ(drawnOrder(engine, true), (std::vector<int>{20, 10}));
    GLfloat current[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_FLOAT_EQ(current[0], 0.3F);
    for (const GLenum face : {GL_FRONT, GL_BACK}) {
        GLfloat diffuse[4] = {};
        glGetMaterialfv(face, GL_DIFFUSE, diffuse);
        EXPECT_FLOAT_EQ(diffuse[0], 0.2F) << "the last drawn";
        EXPECT_FLOAT_EQ(diffuse[3], 0.8F);
    }
}

// The red of the middle pixel after two half-red particles drawn on black.
int twoHalfRedParticles(bool bright, bool vertexArray) {
    auto& gl = test::GLContext::get();
    // Opaque white leaves the particle's own colour unchanged.
    util::ResourceLoader::addResource("test/particles/white.tga",
                                      test::makeTga(2, 2, 32, test::Rgba{255, 255, 255, 255}));
    NoEmitter none;
    ParticleEngine engine(2, TextureLoader::get().getTextureLinear("test/particles/white.tga"),
                          none, bright, vertexArray, 1);
    // Both cover the same spot, and the fixture's projection puts it at pixel (300, 300).
    for (const float z : {0.0F, 1.0F}) {
        const int id = engine.getParticle(1000);
        engine.setPos(id, 300, 300, z);
        engine.setSize(id, 100);
        engine.setColor(id, 0.5F, 0, 0, 1);
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    engine.render(0, false);
    const auto pixels = gl.readPixels();
    GLint src = 0;
    GLint dst = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA) << "the usual blend function is back";
    return pixels[(300 * static_cast<std::size_t>(gl.width()) + 300) * 4];
}

TEST_F(ParticleEngineGL, BrightParticlesAddUp) {
    for (const bool vertexArray : {false, true}) {
        // Added up, 0.5 and 0.5 give full red, 255. With the usual blending and alpha 1 the second
        // particle replaces the first and 0.5 remains, about 128.
        EXPECT_NEAR(twoHalfRedParticles(true, vertexArray), 255, 3);
        EXPECT_NEAR(twoHalfRedParticles(false, vertexArray), 128, 3);
    }
    // With no particles nothing may be drawn, and blending must not stay on.
    ParticleEngine empty(2, particleTexture(), emitter, true, true, 1);
    EXPECT_TRUE(drawnOrder(empty).empty());
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(ParticleEngineGL, DrawsAFlameAndADrizzle) {
    auto& gl = test::GLContext::get();
    // Both emitters draw from this one generator. The fixed seed and the alternating updates below
    // make each run repeat the same sequence.
    std::mt19937 random(11);
    FireEmitter fire(random);
    StandardEmitter drizzle(20, random);
    ParticleEngine flame(200, particleTexture(), fire, true, false, 1);
    ParticleEngine rain(200, particleTexture(), drizzle, false, true, 1);
    for (int step = 0; step < 200; ++step) {
        flame.update(5);
        rain.update(5);
    }
    EXPECT_GT(flame.getParticleCount(), 30);
    EXPECT_GT(rain.getParticleCount(), 30);

    glViewport(0, 0, gl.width(), gl.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Replaces the fixture's pixel projection. Both effects are placed 1.5 in front of the eye,
    // between the near plane at 0.1 and the far one at 50.
    gluPerspective(45, 1, 0.1, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.05F, 0.05F, 0.1F, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glTranslatef(-0.3F, -0.3F, -1.5F);
    flame.render(0, false);
    // Without the reset the drizzle's offset would be added to the flame's.
    glLoadIdentity();
    glTranslatef(0.2F, 0.4F, -1.5F);
    rain.render(0, false);
    glLoadIdentity();
    Texture::bindNone();
    gl.saveScreenshot((test::artifactDir() / "particles.png").string());

    const auto pixels = gl.readPixels();
    int lit = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // The background's red is about 13, so a value above 100 can only come from particles.
        lit += pixels[i] > 100 ? 1 : 0;
    }
    EXPECT_GT(lit, 500) << "particles show";
}

}  // namespace
}  // namespace lumenfell::render
