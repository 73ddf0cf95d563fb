#include "render/tilemap/tiled3d/TileMap3D.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/tilemap/tiled3d/TileSet3D.h"
#include "render/tilemap/tiled3d/TileTainter.h"
#include "support/GLContext.h"
#include "support/TempDir.h"
#include "util/map/TileMap.h"

namespace lumenfell::render {
namespace {

// Tiles on 0 <= x < 30, 0 <= y < 20: 2 (a tall tile) where x + y is even, else 1.
class Checkerboard : public util::TileMap {
public:
    int getTileAt(int x, int y, int) const override {
        // Counted before the range check, so lookups outside the map count too. They return -1,
        // the value for an empty cell.
        ++asked;
        if (x < 0 || y < 0 || x >= 30 || y >= 20) {
            return -1;
        }
        // Cells 9,5 and 10,6 have even sums and are tall; 9,6 and 10,5 are low.
        return (x + y) % 2 == 0 ? 2 : 1;
    }
    int getMapWidth() const override { return 30; }
    int getMapHeight() const override { return 20; }
    bool isBlocked(int, int) const override { return false; }
    mutable int asked = 0;
};

// Draws each tile as a unit square and notes the GL state it was drawn in.
class RecordingTiles : public TileSet3D {
public:
    struct Drawn {
        int x, y, tile;
        float tx, ty;  // the translation in force
        bool blend, lighting;
        float alpha;
    };

    void renderTile(const util::TileMap&, int x, int y, int tile) override {
        float m[16];
        // GL matrices are stored by column, so elements 12 and 13 hold the x and y translation.
        // They equal the cell only because setUpView starts from the identity matrix.
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        float colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        drawn.push_back({x, y, tile, m[12], m[13], glIsEnabled(GL_BLEND) == GL_TRUE,
                         glIsEnabled(GL_LIGHTING) == GL_TRUE, colour[3]});
        // Unlit, so the picture shows the colour and blending the map chose.
        glPushAttrib(GL_ENABLE_BIT);
        glDisable(GL_LIGHTING);
        glBegin(GL_QUADS);
        // The inset leaves a gap between cells, so neighbouring tiles do not overlap in the
        // picture.
        glVertex2f(0.05F, 0.05F);
        glVertex2f(0.95F, 0.05F);
        glVertex2f(0.95F, 0.95F);
        glVertex2f(0.05F, 0.95F);
        glEnd();
        glPopAttrib();
    }
    bool blocksView(int tile) const override {
        // Counted for comparison with the map's lookups: the view asks this for empty cells as
        // well.
        ++askedView;
        return tile == 2;
    }
    bool blocksMovement(int tile) const override { return tile == 2; }

    std::vector<Drawn> drawn;
    mutable int askedView = 0;
};

// One shared list keeps both kinds of call in order, which shows whether each tile lies between
// its own apply and unapply.
class CountingTainter : public TileTainter {
public:
    void applyTaint(int x, int y) override {
        calls.push_back("apply " + std::to_string(x) + "," + std::to_string(y));
    }
    void unapplyTaint(int x, int y) override {
        calls.push_back("unapply " + std::to_string(x) + "," + std::to_string(y));
    }
    std::vector<std::string> calls;
};

void setUpView() {
    test::GLContext::get();
    glViewport(0, 0, 600, 600);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Shows x from -1 to 23 and y from -5 to 17, a little more than the window the tests draw. In
    // 600 pixels a column is 25 wide and a row about 27 high.
    glOrtho(-1.0, 23.0, 17.0, -5.0, -1.0, 1.0);  // y down, as on the board
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Lighting on and blending off is the starting state; a see-through tile reverses both, and
    // the view must restore them.
    glEnable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glColor4f(1.0F, 1.0F, 1.0F, 1.0F);
}

TEST(TileMap3DGL, DrawsTheWindowFarColumnsFirstSeeingThroughNearTallTiles) {
    setUpView();
    Checkerboard map;
    RecordingTiles tiles;
    TileMap3D view(map, tiles);
    // The point lies in cell 10,5. Here the window reaches from 9 columns below it to 11 above,
    // and from 8 rows below to 10 above.
    view.render(10.7F, 5.2F);

    // Rows -3 to 15 and columns 21 down to 1 are asked about, empty cells too.
    EXPECT_EQ(map.asked, 19 * 21);
    EXPECT_EQ(tiles.askedView, 19 * 21);
    ASSERT_EQ(tiles.drawn.size(), 16U * 21U) << "rows 0 to 15 hold tiles";
    EXPECT_EQ(tiles.drawn.front().x, 21);
    EXPECT_EQ(tiles.drawn.front().y, 0);
    // A row holds 21 tiles drawn from column 21 down, so index 20 is the last of the first row.
    EXPECT_EQ(tiles.drawn[20].x, 1);
    EXPECT_EQ(tiles.drawn.back().y, 15);

    for (const auto& d : tiles.drawn) {
        const std::string at = std::to_string(d.x) + "," + std::to_string(d.y);
        EXPECT_EQ(d.tx, static_cast<float>(d.x)) << at;
        EXPECT_EQ(d.ty, static_cast<float>(d.y)) << at;
        // Of the four cells around the point, the two tall ones are drawn see-through so that they
        // do not hide what is there.
        const bool near = (d.x == 9 || d.x == 10) && (d.y == 5 || d.y == 6);
        const bool seeThrough = near && d.tile == 2;
        EXPECT_EQ(d.blend, seeThrough) << at;
        EXPECT_EQ(d.lighting, !seeThrough) << at;
        EXPECT_FLOAT_EQ(d.alpha, seeThrough ? 0.6F : 1.0F) << at;
    }
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_EQ(m[12], 0.0F);
    EXPECT_EQ(m[13], 0.0F);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST(TileMap3DGL, TainterWrapsEveryTileAndThePictureShowsTheNearCells) {
    setUpView();
    // On black, a white tile at 0.6 opacity reads 0.6 * 255 = 153.
    glClearColor(0.0F, 0.0F, 0.0F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    Checkerboard map;
    RecordingTiles tiles;
    CountingTainter tainter;
    TileMap3D view(map, tiles);
    view.setTainter(&tainter);
    view.render(10.7F, 5.2F);
    test::GLContext::get().saveScreenshot((test::artifactDir() / "tilemap3d.png").string());

    // Two calls for each drawn tile: the 63 cells without a tile get none.
    ASSERT_EQ(tainter.calls.size(), 2 * tiles.drawn.size());
    EXPECT_EQ(tainter.calls[0], "apply 21,0");
    EXPECT_EQ(tainter.calls[1], "unapply 21,0");

    // The tall tiles next to the point are added at 0.6 opacity; the rest are opaque.
    const auto pixels = test::GLContext::get().readPixels();
    const auto at = [&](float cx, float cy) {
        // Cell position 10.5, 6.5 gives px 287 and py 286. The formulas undo setUpView's
        // projection and must change along with it.
        const int px = static_cast<int>((cx + 1.0F) / 24.0F * 600.0F);
        const int py = static_cast<int>((17.0F - cy) / 22.0F * 600.0F);  // bottom row first
        return &pixels[static_cast<std::size_t>((py * 600 + px) * 4)];
    };
    EXPECT_NEAR(at(10.5F, 6.5F)[0], 153, 2) << "near, tall";
    EXPECT_NEAR(at(9.5F, 5.5F)[0], 153, 2) << "near, tall";
    EXPECT_EQ(at(9.5F, 6.5F)[0], 255) << "near, low";
    // Cell 12,6 is as tall as 10,6 but not next to the point, so it stays opaque.
    EXPECT_EQ(at(12.5F, 6.5F)[0], 255) << "far, tall";
    EXPECT_EQ(at(-0.5F, 6.5F)[0], 0) << "outside the window";
}

TEST(TileMap3DGL, RefusesPointsItCannotCount) {
    Checkerboard map;
    RecordingTiles tiles;
    TileMap3D view(map, tiles);
    EXPECT_THROW(view.render(std::numeric_limits<float>::quiet_NaN(), 0.0F), std::invalid_argument);
    // 3e9 is beyond the largest 32-bit int, 2147483647, so it cannot become a cell number.
    EXPECT_THROW(view.render(0.0F, 3e9F), std::invalid_argument);
    // Both points are refused before the first map lookup.
    EXPECT_EQ(map.asked, 0);
}

}  // namespace
}  // namespace lumenfell::render
