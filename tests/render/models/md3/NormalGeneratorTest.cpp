#include "render/models/md3/NormalGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <utility>

namespace lumenfell::render {
namespace {

TEST(NormalGenerator, SharedPositionsGetTheNormalisedSumOfTheirFaces) {
    NormalGenerator normals;
    const Tuple3 shared(0, 0, 0);
    // Face normals (0, 0, 1) and (1, 0, 0), the second triangle twice as large.
    normals.addTriangle(shared, Tuple3(1, 0, 0), Tuple3(0, 1, 0));
    normals.addTriangle(Tuple3(0, 0, 0), Tuple3(0, 2, 0), Tuple3(0, 0, 2));
    Tuple3& normal = normals.getNormal(Tuple3(0, 0, 0));
    EXPECT_NEAR(normal.x, 0.70710677F, 1e-6F);
    EXPECT_EQ(normal.y, 0.0F);
    EXPECT_NEAR(normal.z, 0.70710677F, 1e-6F);
    EXPECT_EQ(&normals.getNormal(shared), &normal) << "the kept sum itself";
    EXPECT_EQ(normals.getNormal(Tuple3(1, 0, 0)), Tuple3(0, 0, 1));
    EXPECT_EQ(normals.getNormal(Tuple3(0, 0, 2)), Tuple3(1, 0, 0));
    EXPECT_THROW(normals.getNormal(Tuple3(5, 5, 5)), std::out_of_range);
}

TEST(NormalGenerator, PositionsEqualByValueShareOneNormal) {
    const NormalGenerator::PositionHash hash;
    const std::pair<Tuple3, Tuple3> equal[] = {
        {{0, 0, 0}, {-0.0F, -0.0F, -0.0F}},
        {{-0.0F, 3, 0}, {0, 3, -0.0F}},
        {{1.5F, -0.0F, -2}, {1.5F, 0, -2}},
    };
    for (const auto& [a, b] : equal) {
        EXPECT_EQ(hash(a), hash(b)) << a.toString() << " and " << b.toString();
        // Face normals (0, 0, 1) and (0, 0, -1) at the two spellings cancel only if they
        // meet under one key.
        NormalGenerator normals;
        normals.addTriangle(a, Tuple3(a.x + 1, a.y, a.z), Tuple3(a.x, a.y + 1, a.z));
        normals.addTriangle(b, Tuple3(b.x, b.y + 1, b.z), Tuple3(b.x + 2, b.y, b.z));
        normals.addTriangle(b, Tuple3(b.x, b.y, b.z + 1), Tuple3(b.x + 1, b.y, b.z));
        const Tuple3& normal = normals.getNormal(a);
        EXPECT_EQ(normal, Tuple3(0, 1, 0)) << a.toString() << ": " << normal.toString();
    }
}

// A model lying in a plane, or small about the origin, must not have all its positions
// in one bucket: every position of a flat grid and of a small cube about the origin gets
// a hash of its own.
TEST(NormalGenerator, PositionsWithAZeroCoordinateOrASmallProductHashApart) {
    const NormalGenerator::PositionHash hash;
    std::set<std::size_t> flat;
    std::set<std::size_t> small;
    for (int i = 0; i < 64; ++i) {
        for (int j = 0; j < 64; ++j) {
            const auto x = static_cast<float>(i) * 0.25F;
            const auto y = static_cast<float>(j) * 0.25F;
            flat.insert(hash(Tuple3(x, y, 0)));
            small.insert(hash(Tuple3(x / 16, y / 16, static_cast<float>((i + j) % 8) / 16)));
        }
    }
    EXPECT_EQ(flat.size(), 64U * 64U);
    EXPECT_EQ(small.size(), 64U * 64U);
}

}  // namespace
}  // namespace lumenfell::render
