// The models read as the game's model reader reads them (triangles only, every
// corner with vertex, texture and normal indices of lines above it), face
// outwards for back-face culling, and have the sizes the board is laid out for.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ObjFile.h"
#include "ResourceList.h"
#include "render/models/obj/ObjData.h"
#include "util/ResourceLoader.h"

namespace lumenfell::test {
namespace {

using namespace obj;

TEST(ModelFiles, ReadAsTrianglesFacingOutwards) {
    for (const ResourceSpec& r : allResources()) {
        if (r.kind != ResourceKind::Model)
            continue;
        SCOPED_TRACE(std::string(r.path));
        const Model m = parse(r.path);
        ASSERT_FALSE(m.faces.empty());
        // The game's own reader takes it as it stands.
        auto in = util::ResourceLoader::getResourceAsStream(r.path);
        std::unique_ptr<render::ObjData> data;
        ASSERT_NO_THROW(data = std::make_unique<render::ObjData>(*in));
        EXPECT_EQ(data->getFaceCount(), int(m.faces.size()));
        EXPECT_EQ(data->getVertexCount(), int(m.verts.size()));
        int inward = 0;
        for (const auto& f : m.faces) {
            const V3 a = m.verts[f[0].v - 1], b = m.verts[f[1].v - 1], c = m.verts[f[2].v - 1];
            const V3 g = cross(sub(b, a), sub(c, a));
            V3 n{};
            for (const auto& corner : f) {
                const V3 cn = m.normals[corner.n - 1];
                n = {n.x + cn.x, n.y + cn.y, n.z + cn.z};
            }
            // Counter-clockwise seen from the side the normals point to.
            if (dot(g, n) <= 0)
                ++inward;
        }
        EXPECT_EQ(inward, 0) << "triangles wound against their normals";
        for (const V3& n : m.normals)
            EXPECT_NEAR(std::sqrt(dot(n, n)), 1.0, 1e-3);
        for (const auto& t : m.tex) {
            EXPECT_TRUE(std::isfinite(t[0]) && std::isfinite(t[1]));
        }
    }
}

// The extent of each model in level units: the reach from the z axis (or from the
// origin for the balls) and the range of heights.
TEST(ModelFiles, HaveTheSizesOfTheirElements) {
    struct Size {
        const char* path;
        bool fromOrigin;  // reach measured from the centre, not the z axis
        double reachMin, reachMax, zMin, zMax;
    };
    const Size sizes[] = {
        {"res/ball.obj", true, 0.399, 0.401, -0.401, 0.401},
        {"res/faceball.obj", true, 0.399, 0.401, -0.401, 0.401},
        {"res/football.obj", true, 0.399, 0.401, -0.401, 0.401},
        {"res/pudding.obj", true, 0.399, 0.5, -0.401, 0.401},
        {"res/mace.obj", true, 0.4, 0.45, -0.45, 0.45},
        {"res/cubit.obj", true, 0.3, 0.4, -0.4, 0.4},
        {"res/switch.obj", false, 0.49, 0.501, 0, 0.6},
        {"res/bouncer.obj", false, 0.49, 0.501, 0, 0.6},
        {"res/leccy.obj", false, 0.12, 0.15, 0, 0.82},
        {"res/g_base.obj", false, 0.39, 0.401, 0, 0.125},
        {"res/teleport.obj", false, 0.5, 0.6, 0, 0.08},
        {"res/fan_base.obj", true, 0.7, 0.867, -0.5, 0.5},
        {"res/fuggle.obj", true, 0.3, 0.6, -0.6, 0.6},
    };
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.path);
        const Model m = parse(s.path);
        double reach = 0, zmin = 1e9, zmax = -1e9;
        for (const V3& v : m.verts) {
            reach =
                std::max(reach, std::sqrt(v.x * v.x + v.y * v.y + (s.fromOrigin ? v.z * v.z : 0)));
            zmin = std::min(zmin, v.z), zmax = std::max(zmax, v.z);
        }
        EXPECT_GE(reach, s.reachMin);
        EXPECT_LE(reach, s.reachMax);
        EXPECT_GE(zmin, s.zMin);
        EXPECT_LE(zmax, s.zMax);
        if (!s.fromOrigin) {
            EXPECT_NEAR(zmin, 0, 1e-6) << "stands on z = 0";
            EXPECT_GT(zmax, s.zMax * 0.95) << "full height";
        }
    }
}

TEST(ModelFiles, BoxShapedElementsFillTheirBoxes) {
    struct Box {
        const char* path;
        V3 lo, hi;
    };
    const Box boxes[] = {
        {"res/bumper.obj", {-0.4, -0.1, 0}, {0.4, 0.1, 0.8}},
        // The block is 0.6 square; its spikes reach to 1.0 along +x when out.
        {"res/spikes.obj", {-0.3, -0.3, 0}, {1.0, 0.3, 0.6}},
        {"res/spikesin.obj", {-0.3, -0.3, 0}, {0.4, 0.3, 0.6}},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.path);
        const Model m = parse(b.path);
        V3 lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
        for (const V3& v : m.verts) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
        EXPECT_NEAR(lo.x, b.lo.x, 0.02);
        EXPECT_NEAR(lo.y, b.lo.y, 0.02);
        EXPECT_NEAR(lo.z, b.lo.z, 0.02);
        EXPECT_NEAR(hi.x, b.hi.x, 0.05);
        EXPECT_NEAR(hi.y, b.hi.y, 0.02);
        EXPECT_NEAR(hi.z, b.hi.z, 0.02);
    }
}

TEST(ModelFiles, ExitArrowHasFourteenVerticesAndTwentyFourFaces) {
    const Model m = parse("res/arrow.obj");
    EXPECT_EQ(m.verts.size(), 14u);
    EXPECT_EQ(m.faces.size(), 24u);
}

}  // namespace
}  // namespace lumenfell::test
