/*
 * Loads small TGA pictures through TextureLoader into a real OpenGL context, then checks the
 * Texture objects, the pixels GL holds and the binding state. Pictures are registered with
 * ResourceLoader under test names, and the loader reads them from there. Three pieces of state
 * outlive a single call: GL's current binding, the last bind that Texture remembers, and the
 * static LoadingList queue. Helpers that bind through raw GL must make Texture forget its last
 * bind, and the fixture empties the queue around each test.
 */
#include "render/texture/TextureLoader.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "render/texture/DeferredTexture.h"
#include "render/texture/TgaFixture.h"
#include "state/loading/LoadingList.h"
#include "support/GLContext.h"
#include "support/TempDir.h"
#include "util/Errors.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {
namespace {

using test::makeTga;
using test::Rgba;

// The queue is static and shared between tests, so it is cleared on both sides; otherwise a
// placeholder left by one test would upset the totals another one checks.
class TextureLoaderGL : public ::testing::Test {
protected:
    void SetUp() override {
        test::GLContext::get();
        state::LoadingList::clear();
    }
    void TearDown() override { state::LoadingList::clear(); }

    // A fixture resource under a name of this test's own.
    static std::string add(const std::string& name, std::string bytes) {
        // Registering the same path again replaces the bytes. Some tests do so on purpose to see
        // whether the loader reads a second time, so names must not be shared by accident.
        const std::string path = "test/texture/" + name + ".tga";
        util::ResourceLoader::addResource(path, std::move(bytes));
        return path;
    }
};

// The GL image of a texture, RGBA, row 0 first.
std::vector<std::uint8_t> readBack(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, texture.getTextureID());
    // The raw bind above went past Texture's own record. Without this, a later bind() of the
    // remembered texture could be skipped while GL still has this one bound.
    Texture::forgetLastBind();
    // Sized by the padded texture and not by the picture, because glGetTexImage writes the whole
    // level.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(texture.getTextureWidth()) *
                                     static_cast<std::size_t>(texture.getTextureHeight()) * 4);
    // Packing governs reads from GL and stays at 1 afterwards; the unpack alignment checked below
    // is a separate setting.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

Rgba at(const std::vector<std::uint8_t>& image, int texWidth, int x, int y) {
    // In a texture 4 wide, x 1, y 2 starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t i = (static_cast<std::size_t>(y) * texWidth + x) * 4;
    return {image[i], image[i + 1], image[i + 2], image[i + 3]};
}

void expectColour(const Rgba& got, const Rgba& want, const std::string& where) {
    EXPECT_EQ(got.r, want.r) << where;
    EXPECT_EQ(got.g, want.g) << where;
    EXPECT_EQ(got.b, want.b) << where;
    EXPECT_EQ(got.a, want.a) << where;
}

// Asks GL what it stores for level 0, since the format is chosen at upload. It binds directly and
// so has to forget the last bind, as readBack does.
GLint internalFormat(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, texture.getTextureID());
    Texture::forgetLastBind();
    GLint format = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    return format;
}

// Red follows the column and green the row, so a misplaced pixel shows. The top left pixel alone
// is transparent yet has a colour, which tells apart the loads that clear it from those that keep
// it.
Rgba picture(int x, int y) {
    return {static_cast<std::uint8_t>(40 * x + 20), static_cast<std::uint8_t>(60 * y + 10), 200,
            static_cast<std::uint8_t>(x == 0 && y == 0 ? 0 : 255)};
}

TEST_F(TextureLoaderGL, UploadsThePictureTopRowFirstWithTheRightPadding) {
    TextureLoader store;
    // A 24-bit row of two pixels is 6 bytes: with GL's default alignment of 4 every
    // row after the first would be read from the wrong place.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Padding turns 1 by 3 into 2 by 4 and 3 by 2 into 4 by 2. These are powers of two, so GLU has
    // no need to rescale the mipmapped picture and level 0 can be compared exactly.
    const std::string rgb = add("rgb", makeTga(1, 3, 24, picture));
    const std::string rgba = add("rgba", makeTga(3, 2, 32, picture));
    struct Case {
        Texture* texture;
        int width;
        int height;
        // A 24-bit picture has no alpha, so its black padding reads back opaque; 32-bit padding is
        // fully transparent.
        Rgba padding;
        bool alpha;
    };
    const Case cases[] = {
        {store.getTextureLinear(rgb), 1, 3, Rgba{0, 0, 0, 255}, false},
        {store.getTextureMipMap(rgb), 1, 3, Rgba{0, 0, 0, 255}, false},
        {store.getTextureLinear(rgba), 3, 2, Rgba{0, 0, 0, 0}, true},
        {store.getTextureNearest(rgba), 3, 2, Rgba{0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texture->getTextureRef());
        const int texWidth = c.texture->getTextureWidth();
        const int texHeight = c.texture->getTextureHeight();
        const auto image = readBack(*c.texture);
        for (int y = 0; y < texHeight; ++y) {
            for (int x = 0; x < texWidth; ++x) {
                const std::string where = std::to_string(x) + "," + std::to_string(y);
                // The 3 by 2 picture has padding in column 3 alone, while the 1 by 3 one has it in
                // column 1 and row 3.
                if (x >= c.width || y >= c.height) {
                    expectColour(at(image, texWidth, x, y), c.padding, "padding " + where);
                    continue;
                }
                Rgba want = picture(x, y);
                // Pixel 0,0 shows both rules: from the 24-bit file it reads 20, 10, 200 with alpha
                // 255, from the 32-bit file four zeros.
                if (!c.alpha) {
                    want.a = 255;
                } else if (want.a == 0) {
                    want = Rgba{0, 0, 0, 0};
                }
                expectColour(at(image, texWidth, x, y), want, where);
            }
        }
    }
    // The loader needs another alignment for its 6-byte rows but must put back the 4 set at the
    // top of this test.
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4) << "the caller's alignment is given back";
}

TEST_F(TextureLoaderGL, SizesAndRatios) {
    TextureLoader store;
    struct Case {
        int width;
        int height;
        int texWidth;
        int texHeight;
        // The part of the texture that the picture covers, used as the far texture coordinate when
        // drawing: 100 of 128 columns is 0.78125.
        float ratioS;
        float ratioT;
    };
    for (const Case c : {Case{100, 50, 128, 64, 100.0F / 128, 50.0F / 64},
                         Case{1, 1, 2, 2, 0.5F, 0.5F}, Case{64, 64, 64, 64, 1.0F, 1.0F}}) {
        const std::string name =
            add("size" + std::to_string(c.width) + "x" + std::to_string(c.height),
                makeTga(c.width, c.height, 24, Rgba{1, 2, 3}));
        const Texture* texture = store.getTextureLinear(name);
        EXPECT_EQ(texture->getImageWidth(), c.width);
        EXPECT_EQ(texture->getImageHeight(), c.height);
        EXPECT_EQ(texture->getTextureWidth(), c.texWidth);
        EXPECT_EQ(texture->getTextureHeight(), c.texHeight);
        // getWidth and getHeight return these fractions, unlike the pixel counts from the image
        // and texture getters.
        EXPECT_FLOAT_EQ(texture->getWidth(), c.ratioS);
        EXPECT_FLOAT_EQ(texture->getHeight(), c.ratioT);
        EXPECT_EQ(texture->getTextureRef(), name);
    }
}

TEST_F(TextureLoaderGL, OneTexturePerNameAndFilter) {
    TextureLoader store;
    const std::string name = add("cached", makeTga(2, 2, 32, Rgba{9, 9, 9, 255}));
    // This first request fixes what the linear entry holds; replacing the resource below must not
    // alter it.
    Texture* linear = store.getTextureLinear(name);
    // Read once: a changed resource is not read again.
    util::ResourceLoader::addResource(name, makeTga(8, 8, 32, Rgba{9, 9, 9, 255}));
    EXPECT_EQ(store.getTextureLinear(name), linear);
    EXPECT_EQ(linear->getImageWidth(), 2);

    // Each filter has its own cache entry. These are the first requests for the other two filters,
    // so they read the replaced 8 by 8 picture.
    Texture* nearest = store.getTextureNearest(name);
    Texture* mipmap = store.getTextureMipMap(name);
    EXPECT_NE(nearest, linear);
    EXPECT_NE(mipmap, linear);
    EXPECT_NE(nearest->getTextureID(), linear->getTextureID());
    EXPECT_EQ(nearest->getImageWidth(), 8);
    EXPECT_EQ(store.getTextureNearest(name), nearest);

    // The call with explicit filters makes a texture of its own and leaves the cached linear one
    // in place.
    Texture* uncached = store.getTexture(name, GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR);
    EXPECT_NE(uncached, linear);
    EXPECT_EQ(store.getTextureLinear(name), linear);
}

TEST_F(TextureLoaderGL, SixteenBitModeUsesSixteenBitFormats) {
    const std::string rgb = add("sixteen-rgb", makeTga(2, 2, 24, Rgba{1, 2, 3}));
    const std::string rgba = add("sixteen-rgba", makeTga(2, 2, 32, Rgba{1, 2, 3, 4}));
    // Each loader keeps its own cache, so the second one below uploads the same resources again in
    // its own format.
    TextureLoader normal;
    EXPECT_EQ(internalFormat(*normal.getTextureLinear(rgb)), GL_RGBA);
    EXPECT_EQ(internalFormat(*normal.getTextureLinear(rgba)), GL_RGBA);

    TextureLoader sixteen;
    // Must come before the loads, because the internal format is settled at upload. The 24-bit
    // picture then gets 5 bits per colour and one alpha bit, the 32-bit one 4 bits per channel.
    sixteen.set16BitMode();
    EXPECT_EQ(internalFormat(*sixteen.getTextureLinear(rgb)), GL_RGB5_A1);
    EXPECT_EQ(internalFormat(*sixteen.getTextureNearest(rgba)), GL_RGBA4);
    // Mipmaps are built by GLU from the component count, whatever the mode.
    const GLint mipmapped = internalFormat(*sixteen.getTextureMipMap(rgba));
    // The old style of internal format is a plain component count, so a driver may report either 4
    // or GL_RGBA.
    EXPECT_TRUE(mipmapped == 4 || mipmapped == GL_RGBA) << mipmapped;
}

TEST_F(TextureLoaderGL, DeferredPlaceholdersAreQueuedOnceAndForwardAfterLoading) {
    TextureLoader store;
    const std::string name = add("deferred", makeTga(5, 3, 32, Rgba{1, 2, 3, 255}));
    store.setDeferredLoading(true);
    // With deferral on, the request gives back a placeholder and queues it. The second request
    // finds that placeholder in the cache, so the total stays at 1.
    Texture* placeholder = store.getTextureLinear(name);
    EXPECT_EQ(store.getTextureLinear(name), placeholder);
    EXPECT_EQ(state::LoadingList::getTotal(), 1);
    try {
        // Until it is loaded the placeholder has no target to forward to, so asking for its size
        // throws.
        placeholder->getImageWidth();
        ADD_FAILURE() << "a waiting placeholder has no size";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(),
                     "Deferred Loading requires a loading state to have completed init()");
    }

    // Takes the placeholder off the queue, which is why nothing is left at the end of the test.
    state::Loadable* queued = state::LoadingList::getNext();
    // The same object is both a Texture and a Loadable, and the cast crosses between the two
    // bases. The assertion stops the test before a wrong or null pointer is used.
    ASSERT_EQ(queued, dynamic_cast<state::Loadable*>(placeholder));
    EXPECT_EQ(queued->getMessage(), name);
    // Turned off first so that the check after load() shows the load itself switching it on.
    store.setDeferredLoading(false);
    queued->load();
    EXPECT_TRUE(store.getDeferredLoading()) << "a load leaves deferred loading on";

    // Deferral is on again here, yet the cache now holds the real texture, so no new placeholder
    // is made.
    Texture* real = store.getTextureLinear(name);
    EXPECT_NE(real, placeholder);
    EXPECT_EQ(dynamic_cast<DeferredTexture*>(placeholder)->getTarget(), real);
    EXPECT_EQ(placeholder->getTextureID(), real->getTextureID());
    EXPECT_EQ(placeholder->getImageWidth(), 5);
    // Height 3 is padded to 4, and the placeholder forwards the fraction of its target.
    EXPECT_FLOAT_EQ(placeholder->getHeight(), 3.0F / 4);
    // Clears the remembered bind so that the check below can succeed only through the
    // placeholder's own bind(), which records the target and not the placeholder.
    Texture::bindNone();
    placeholder->bind();
    EXPECT_EQ(Texture::getLastBind(), real);
    EXPECT_EQ(state::LoadingList::getLeft(), 0);
}

TEST_F(TextureLoaderGL, APlaceholderWhoseTextureWasLoadedMeanwhileTakesIt) {
    TextureLoader store;
    const std::string name = add("meanwhile", makeTga(2, 2, 32, Rgba{1, 2, 3, 255}));
    store.setDeferredLoading(true);
    Texture* placeholder = store.getTextureLinear(name);
    // A sprite sheet loads at once, replacing the placeholder in the cache.
    store.setDeferredLoading(false);
    // With deferral off, a cached placeholder does not satisfy the request: the picture is loaded
    // now and takes over the cache entry.
    Texture* real = store.getTextureLinear(name);
    store.setDeferredLoading(true);
    EXPECT_NE(real, placeholder);
    EXPECT_EQ(store.getTextureLinear(name), real);

    // Makes a second read fail, so the load below can succeed only by taking the cached texture.
    // The placeholder is still queued from the first request.
    util::ResourceLoader::addResource(name, "not an image");
    state::LoadingList::getNext()->load();  // reads nothing: the texture is there
    EXPECT_EQ(dynamic_cast<DeferredTexture*>(placeholder)->getTarget(), real);
}

TEST_F(TextureLoaderGL, BindingCacheStaysTrueToGl) {
    TextureLoader store;
    const std::string first = add("bind-first", makeTga(2, 2, 24, Rgba{1, 2, 3}));
    const std::string second = add("bind-second", makeTga(2, 2, 24, Rgba{1, 2, 3}));
    // Asks GL itself, since Texture's own record is what is being tested.
    const auto bound = [] {
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        return static_cast<unsigned>(name);
    };

    // Untextured drawing, then a texture loaded and bound: it must draw textured.
    Texture::bindNone();
    Texture* a = store.getTextureLinear(first);
    a->bind();
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(bound(), a->getTextureID());

    // Loading another binds it behind the cache's back; binding the first again
    // must bind it for real.
    Texture* b = store.getTextureLinear(second);
    // If Texture still remembered a as the last bind after b was loaded, this call would be
    // skipped and GL would keep b.
    a->bind();
    EXPECT_EQ(bound(), a->getTextureID());
    b->bind();
    EXPECT_EQ(bound(), b->getTextureID());
    Texture::bindNone();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    // b was the last texture bound before bindNone, which also switched texturing off. The bind
    // must therefore not be skipped as a repeat, or drawing would stay untextured.
    b->bind();
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(Texture::getLastBind(), b);
}

TEST_F(TextureLoaderGL, AnUnreadableImageLeavesNothingBehind) {
    TextureLoader store;
    const std::string good = add("before-failure", makeTga(2, 2, 24, Rgba{1, 2, 3}));
    const std::string whole = makeTga(4, 4, 32, Rgba{1, 2, 3, 255});
    // Three bytes short of 82: the header is whole, so the failure comes in the pixel data.
    const std::string bad = add("truncated", whole.substr(0, whole.size() - 3));
    Texture* a = store.getTextureLinear(good);
    a->bind();
    // Taken with a bound, to compare after the failed load. GL's binding and Texture's record must
    // both still point at a, or they would disagree about what is bound.
    GLint before = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &before);
    try {
        store.getTextureLinear(bad);
        ADD_FAILURE() << "a truncated image loaded";
    } catch (const util::IoError& failure) {
        EXPECT_NE(std::string(failure.what()).find(bad), std::string::npos) << failure.what();
    }
    GLint after = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(Texture::getLastBind(), a);

    // Nothing was cached: once the image is whole it loads.
    util::ResourceLoader::addResource(bad, whole);
    EXPECT_EQ(store.getTextureLinear(bad)->getImageWidth(), 4);
}

TEST_F(TextureLoaderGL, RefreshKeepsEveryOldObjectValid) {
    TextureLoader store;
    const std::string name = add("refresh", makeTga(3, 3, 32, Rgba{1, 2, 3, 255}));
    Texture* old = store.getTextureLinear(name);
    // Kept as a number, because after the refresh the old object answers with the new texture's
    // id.
    const unsigned oldID = old->getTextureID();
    // Refresh has to load at once even with deferral on, and leave the setting as it found it.
    store.setDeferredLoading(true);
    store.refresh();
    EXPECT_TRUE(store.getDeferredLoading());
    Texture* fresh = store.getTextureLinear(name);
    EXPECT_NE(fresh, old);
    // GL may hand out a freed name again, so this relies on the old name not being released before
    // the new one is made.
    EXPECT_NE(fresh->getTextureID(), oldID);
    // Callers that kept the old pointer go on working: it now forwards to the fresh texture.
    EXPECT_EQ(old->getTextureID(), fresh->getTextureID());
    EXPECT_EQ(old->getImageWidth(), 3);
    EXPECT_FLOAT_EQ(old->getWidth(), 0.75F);
    EXPECT_EQ(state::LoadingList::getTotal(), 0) << "refresh loads at once";
}

TEST_F(TextureLoaderGL, DrawsATexturedQuad) {
    auto& gl = test::GLContext::get();
    TextureLoader store;
    // 5 by 3, not a power of two: red top-left, green top-right, blue bottom-left,
    // white elsewhere, on a grey backdrop.
    const std::string name = add("quad", makeTga(5, 3, 32, [](int x, int y) {
                                     if (x == 0 && y == 0) {
                                         return Rgba{255, 0, 0, 255};
                                     }
                                     if (x == 4 && y == 0) {
                                         return Rgba{0, 255, 0, 255};
                                     }
                                     if (x == 0 && y == 2) {
                                         return Rgba{0, 0, 255, 255};
                                     }
                                     return Rgba{255, 255, 255, 255};
                                 }));
    // Nearest filtering keeps the texels' edges sharp, so the samples below read exact colours
    // with nothing mixed in from a neighbour.
    Texture* texture = store.getTextureNearest(name);

    glViewport(0, 0, gl.width(), gl.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, gl.width(), gl.height(), 0, -1, 1);  // y down, as the screens draw
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.5F, 0.5F, 0.5F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    // Texturing multiplies by the current colour by default; white leaves the texels as they are.
    glColor4f(1, 1, 1, 1);
    texture->bind();
    // The picture fills 5/8 by 3/4 of its 8 by 4 texture. Stopping at these coordinates keeps the
    // transparent padding out of the quad.
    const float s = texture->getWidth();
    const float t = texture->getHeight();
    glBegin(GL_QUADS);
    // t = 0 is the picture's top row because that row is uploaded first; with y running down, it
    // belongs at the quad's upper edge.
    glTexCoord2f(0, 0);
    glVertex2f(100, 100);
    glTexCoord2f(0, t);
    glVertex2f(100, 400);
    glTexCoord2f(s, t);
    glVertex2f(600 - 100, 400);
    glTexCoord2f(s, 0);
    glVertex2f(600 - 100, 100);
    glEnd();
    Texture::bindNone();
    gl.saveScreenshot((test::artifactDir() / "texture-quad.png").string());

    // readPixels is bottom row first; a screen y of Y is row height - 1 - Y.
    const auto pixels = gl.readPixels();
    const auto screen = [&](int x, int y) {
        // In a view 600 high, screen y 110 is row 489 of the buffer.
        const std::size_t i = (static_cast<std::size_t>(gl.height() - 1 - y) * gl.width() + x) * 4;
        return Rgba{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    };
    // The quad is 400 by 300, so a texel covers 80 by 100 pixels. The samples lie 10 pixels inside
    // the corners: x 490 is (490 - 100) / 80 = 4.875, in column 4.
    expectColour(screen(110, 110), Rgba{255, 0, 0, 255}, "top left");
    expectColour(screen(490, 110), Rgba{0, 255, 0, 255}, "top right");
    expectColour(screen(110, 390), Rgba{0, 0, 255, 255}, "bottom left");
    expectColour(screen(300, 250), Rgba{255, 255, 255, 255}, "middle");
    // A clear value of 0.5 is 127.5 in 8 bits and is stored as 128.
    expectColour(screen(50, 50), Rgba{128, 128, 128, 255}, "backdrop");
}

}  // namespace
}  // namespace lumenfell::render
