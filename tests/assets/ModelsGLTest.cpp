// Draws a small board with the game's models and textures through OpenGL, lit
// and outlined the way play draws them, and saves it for looking at
// (artifacts/assets-board.png): a check that the assets fit together.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ObjFile.h"
#include "render/texture/TGALoader.h"
#include "support/GLContext.h"
#include "support/PlayView.h"
#include "support/TempDir.h"
#include "util/ResourceLoader.h"

namespace lumenfell::test {
namespace {

// Loads each texture and model the first time it is drawn and keeps it under its path, so a model
// drawn twice, such as the ball, is read once. Its drawing methods work on the current OpenGL
// context and leave texturing and colour as they last set them.
class Board {
public:
    GLuint texture(const std::string& path) {
        if (auto it = textures_.find(path); it != textures_.end())
            return it->second;
        auto in = util::ResourceLoader::getResourceAsStream(path);
        const auto pixels = render::TGALoader::loadImage(*in, true, path);
        // The loader's getLast calls take no image and so tell of its latest load; they have to be
        // read before another image is loaded.
        const bool alpha = render::TGALoader::getLastDepth() == 32;
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        // The default minifying filter samples mipmaps, and only level 0 is uploaded below;
        // without this line the texture would be incomplete and draw as if texturing were off.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // The stored format is RGBA either way; for three-channel pixels OpenGL fills in an alpha
        // of 1.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, render::TGALoader::getLastTexWidth(),
                     render::TGALoader::getLastTexHeight(), 0, alpha ? GL_RGBA : GL_RGB,
                     GL_UNSIGNED_BYTE, pixels.data());
        textures_[path] = id;
        return id;
    }

    void drawModel(const std::string& path) {
        if (!models_.count(path))
            models_[path] = obj::parse(path);
        const obj::Model& m = models_[path];
        glBegin(GL_TRIANGLES);
        for (const auto& f : m.faces) {
            for (const auto& c : f) {
                // Model files count their indices from 1, the vectors from 0. The normal and
                // texture coordinate must be set before glVertex3d, which takes the current ones
                // for the vertex it emits.
                const auto& n = m.normals[c.n - 1];
                const auto& t = m.tex[c.t - 1];
                const auto& v = m.verts[c.v - 1];
                glNormal3d(n.x, n.y, n.z);
                glTexCoord2d(t[0], t[1]);
                glVertex3d(v.x, v.y, v.z);
            }
        }
        glEnd();
    }

    // As items draw themselves: a black rim from the enlarged back faces, then the
    // textured (or coloured) model.
    void item(const std::string& model, const char* tex, float x, float y, float z, float turn = 0,
              float scale = 1, const float* colour = nullptr) {
        glPushMatrix();
        // These act on the model in reverse order: it is scaled, then turned about its own z axis,
        // then moved into place, so neither scale nor turn shifts its position.
        glTranslatef(x, y, z);
        glRotatef(turn, 0, 0, 1);
        glScalef(scale, scale, scale);
        glDisable(GL_TEXTURE_2D);
        glColor3f(0, 0, 0);
        // With front faces culled, only the far inner side of the copy, a tenth larger, is drawn.
        // It lies behind the model drawn next and stays visible just around the silhouette, as the
        // rim.
        glCullFace(GL_FRONT);
        glScalef(1.1f, 1.1f, 1.1f);
        drawModel(model);
        // Takes the enlargement back, so the model itself is drawn at the caller's scale.
        glScalef(1 / 1.1f, 1 / 1.1f, 1 / 1.1f);
        glCullFace(GL_BACK);
        glColor3f(1, 1, 1);
        // A null tex leaves texturing off, as set for the rim, so the item shows its plain colour.
        if (tex) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, texture(tex));
        }
        if (colour)
            glColor3fv(colour);
        drawModel(model);
        // glPopMatrix restores the matrix alone; without this a coloured item would tint what is
        // drawn after it.
        glColor3f(1, 1, 1);
        glPopMatrix();
    }

    // A slab with its texture laid in level coordinates, like the floors.
    void slab(const char* tex, float x0, float y0, float x1, float y1, float top, float bottom,
              float s) {
        // An untextured item drawn earlier leaves texturing off, so it is switched on here. The
        // top and four sides follow, each wound counter-clockwise seen from outside to survive
        // back-face culling; there is no underside. Texture coordinates are level coordinates
        // times s and rely on the default repeat wrapping: at s = 0.25 a floor from x = -4 to 4
        // runs from -1 to 1, two repeats.
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture(tex));
        glBegin(GL_QUADS);
        glNormal3f(0, 0, 1);
        glTexCoord2f(x0 * s, y0 * s), glVertex3f(x0, y0, top);
        glTexCoord2f(x1 * s, y0 * s), glVertex3f(x1, y0, top);
        glTexCoord2f(x1 * s, y1 * s), glVertex3f(x1, y1, top);
        glTexCoord2f(x0 * s, y1 * s), glVertex3f(x0, y1, top);
        glNormal3f(0, -1, 0);
        glTexCoord2f(x0 * s, top * s), glVertex3f(x0, y0, top);
        glTexCoord2f(x0 * s, bottom * s), glVertex3f(x0, y0, bottom);
        glTexCoord2f(x1 * s, bottom * s), glVertex3f(x1, y0, bottom);
        glTexCoord2f(x1 * s, top * s), glVertex3f(x1, y0, top);
        glNormal3f(1, 0, 0);
        glTexCoord2f(y0 * s, top * s), glVertex3f(x1, y0, top);
        glTexCoord2f(y0 * s, bottom * s), glVertex3f(x1, y0, bottom);
        glTexCoord2f(y1 * s, bottom * s), glVertex3f(x1, y1, bottom);
        glTexCoord2f(y1 * s, top * s), glVertex3f(x1, y1, top);
        glNormal3f(-1, 0, 0);
        glTexCoord2f(y1 * s, top * s), glVertex3f(x0, y1, top);
        glTexCoord2f(y1 * s, bottom * s), glVertex3f(x0, y1, bottom);
        glTexCoord2f(y0 * s, bottom * s), glVertex3f(x0, y0, bottom);
        glTexCoord2f(y0 * s, top * s), glVertex3f(x0, y0, top);
        glNormal3f(0, 1, 0);
        glTexCoord2f(x1 * s, top * s), glVertex3f(x1, y1, top);
        glTexCoord2f(x1 * s, bottom * s), glVertex3f(x1, y1, bottom);
        glTexCoord2f(x0 * s, bottom * s), glVertex3f(x0, y1, bottom);
        glTexCoord2f(x0 * s, top * s), glVertex3f(x0, y1, top);
        glEnd();
    }

private:
    std::map<std::string, GLuint> textures_;
    std::map<std::string, obj::Model> models_;
};

TEST(ModelsGL, ABoardOfTheGamesAssetsDraws) {
    auto& gl = GLContext::get();
    Board board;
    glViewport(0, 0, gl.width(), gl.height());
    glClearColor(0.2f, 0.4f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1, 0.1, 50);
    glMatrixMode(GL_MODELVIEW);

    // The sky behind, as the main class draws it.
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    // The sky is 10 units from the eye and the middle of the board 11, so sky depths in the buffer
    // would hide parts of the board.
    glDepthMask(GL_FALSE);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, board.texture("res/backg.tga"));
    glBegin(GL_QUADS);
    // At 10 units a 45 degree view reaches about 4.1 up and down, so 7.5 covers it with room to
    // spare. The texture's u runs from right to left, which mirrors the picture.
    glTexCoord2f(0, 0), glVertex3f(7.5f, -7.5f, -10);
    glTexCoord2f(0, 1), glVertex3f(7.5f, 7.5f, -10);
    glTexCoord2f(1, 1), glVertex3f(-7.5f, 7.5f, -10);
    glTexCoord2f(1, 0), glVertex3f(-7.5f, -7.5f, -10);
    glEnd();
    glDepthMask(GL_TRUE);

    // The play screen's camera and lights, then the board leaned towards the viewer.
    glTranslatef(0, 0, -11);
    // OpenGL fixes a light's position by the matrix current when it is set, so lights set before
    // the rotation below do not lean with the board.
    setUpPlayLights();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Tips the far edge away: y = 3 moves to about z = -12.5 and y = -3 to about -9.5.
    glRotatef(-30, 1, 0, 0);

    board.slab("res/floors/marble.tga", -4, -3, 4, 3, 0, -0.4f, 0.25f);
    board.slab("res/crate.tga", -4, -3, -3, 3, 1, 0, 0.5f);
    board.slab("res/redwall.tga", 3, 2, 4, 3, 1, 0, 1);
    // The tile's top is 0.02 above the marble, which keeps the two surfaces from fighting over the
    // same depth.
    board.slab("res/oneway.tga", 0, -3, 1, -2, 0.02f, 0, 1);
    const float yellow[] = {1, 1, 0}, green[] = {0, 1, 0};
    board.item("res/ball.obj", "res/ball.tga", -1.5f, -0.5f, 0.6f);
    board.item("res/faceball.obj", "res/eyeball.tga", -0.3f, -1.6f, 0.6f, -60);
    board.item("res/ball.obj", "res/beachball.tga", 1.2f, 1.9f, 0.6f, 0, 1.4f);
    board.item("res/football.obj", "res/football.tga", -2.2f, 1.9f, 0.6f);
    board.item("res/mace.obj", "res/metal.tga", 0.2f, 0.6f, 0.6f);
    board.item("res/pudding.obj", "res/balls/pudding.tga", 2.6f, -0.4f, 0.6f);
    board.item("res/switch.obj", "res/redswitch.tga", 2.6f, -2.2f, 0);
    board.item("res/bouncer.obj", "res/bouncer.tga", 1.2f, -2.0f, 0);
    board.item("res/bumper.obj", "res/bumper.tga", -2.2f, -2.4f, 0);
    board.item("res/fan_base.obj", "res/fan.tga", 3.4f, 1.1f, 0.5f, 90);
    board.item("res/leccy.obj", "res/metal.tga", -1.6f, 1.0f, 0);
    board.item("res/leccy.obj", "res/bluepeg.tga", -0.6f, 2.4f, 0, 0, 1.5f);
    board.item("res/cubit.obj", nullptr, 1.3f, 0.3f, 0.5f, 20, 1, yellow);
    board.item("res/spikes.obj", "res/metal.tga", -2.4f, 0.2f, 0);
    board.item("res/fuggle.obj", "res/fuggle.tga", 0.9f, -0.9f, 0.6f, 200);
    board.item("res/g_base.obj", "res/metal.tga", 2.3f, 0.9f, 0, 0, 1.5f);
    board.item("res/g_centre.obj", nullptr, 2.3f, 0.9f, 0.1f, 0, 1.5f, green);
    glDisable(GL_LIGHTING);
    // Blending mixes with colours already in the buffer, so the blended item comes after the
    // opaque ones.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, board.texture("res/teleport.tga"));
    glEnable(GL_LIGHTING);
    board.item("res/teleport.obj", "res/teleport.tga", -0.9f, 0.5f, 0.0f, 45);
    glDisable(GL_BLEND);
    // An error flag stays set until it is read, so this one check covers the calls above.
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    const auto px = gl.readPixels();
    const std::size_t n = px.size() / 4;
    std::size_t sky = 0, rim = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int r = px[4 * i], g = px[4 * i + 1], b = px[4 * i + 2];
        // This is the clear colour in bytes, 0.2, 0.4 and 0.8 times 255; an exact match is a pixel
        // that nothing was drawn over.
        if (r == 51 && g == 102 && b == 204)
            ++sky;
        if (r < 12 && g < 12 && b < 12)
            ++rim;
    }
    EXPECT_EQ(sky, 0u) << "the sky texture covers the background";
    EXPECT_GT(rim, std::size_t(100)) << "items have their black outline";
    // The two EXPECT checks do not end the test, so the picture is saved even when they fail.
    gl.saveScreenshot((artifactDir() / "assets-board.png").string());
}

}  // namespace
}  // namespace lumenfell::test
