#include "render/models/md3/NormalGenerator.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

}  // namespace
}  // namespace lumenfell::render
