/*
 * Checks the geometry that turns a mouse position into a point in the world: a pick ray is made
 * from window coordinates, and spheres and planes return the point where they meet a ray, or
 * nothing. The shapes are tested with rays built by hand, apart from the pick ray itself, so a
 * failure points to one of the two halves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "render/pick/IsoPick.h"
#include "render/pick/Ray.h"
#include "render/pick/Sphere.h"
#include "render/pick/ZPlane.h"

namespace lumenfell::render {
namespace {

void expectPoint(const std::optional<Tuple3>& got, const std::optional<Tuple3>& want,
                 const std::string& what) {
    // This must be an ASSERT: it leaves the helper on a mismatch, so an empty result is not
    // dereferenced below. The calling test still goes on to its next case.
    ASSERT_EQ(got.has_value(), want.has_value()) << what;
    if (want) {
        EXPECT_NEAR(got->x, want->x, 1e-5F) << what;
        EXPECT_NEAR(got->y, want->y, 1e-5F) << what;
        EXPECT_NEAR(got->z, want->z, 1e-5F) << what;
    }
}

TEST(Sphere, MeetsRaysAheadOfTheirStart) {
    const Sphere unit(Tuple3(0, 0, 0), 1);
    struct Case {
        const char* what;
        Tuple3 start;
        Tuple3 dir;
        std::optional<Tuple3> hit;
    };
    // From z = 10 downwards the unit sphere is met at t = 9 and 11, and the nearer gives (0, 0,
    // 1); with a direction twice as long t is 4.5 for the same point. From the centre the roots
    // are -1 and 1, and only 1 lies ahead.
    const Case cases[] = {
        {"from outside: the entry point", {0, 0, 10}, {0, 0, -1}, Tuple3(0, 0, 1)},
        {"the direction's length does not matter", {0, 0, 10}, {0, 0, -2}, Tuple3(0, 0, 1)},
        {"from inside: the exit point", {0, 0, 0}, {1, 0, 0}, Tuple3(1, 0, 0)},
        {"behind the start", {0, 0, 10}, {0, 0, 1}, std::nullopt},
        {"touching", {0, 1, 10}, {0, 0, -1}, Tuple3(0, 1, 0)},
        {"missing", {0, 2, 10}, {0, 0, -1}, std::nullopt},
        {"a zero direction", {0, 0, 10}, {0, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        expectPoint(unit.intersect(Ray(c.start, c.dir)), c.hit, c.what);
    }
    Sphere moved(Tuple3(0, 0, 0), 1);
    moved.setCenter(5, 0, 0);
    expectPoint(moved.intersect(Ray(Tuple3(0, 0, 0), Tuple3(1, 0, 0))), Tuple3(4, 0, 0), "moved");
}

TEST(ZPlane, MeetsTheRaysLineAheadOrBehind) {
    const ZPlane ground(0);
    expectPoint(ground.intersect(Ray(Tuple3(0, 0, 10), Tuple3(1, 0, -1))), Tuple3(10, 0, 0),
                "ahead");
    // Here t is -10. A plane accepts that, while a sphere behind the start counts as missed.
    expectPoint(ground.intersect(Ray(Tuple3(0, 0, 10), Tuple3(0, 0, 1))), Tuple3(0, 0, 0),
                "behind");
    expectPoint(ground.intersect(Ray(Tuple3(0, 0, 10), Tuple3(1, 1, 0))), std::nullopt,
                "along the plane");
}

TEST(Ray, GetPointLeavesTheRayAlone) {
    const Ray ray(Tuple3(1, 2, 3), Tuple3(0, 0, 2));
    // 3 + 1.5 * 2 = 6: the direction is used at its own length, not normalised.
    expectPoint(ray.getPoint(1.5F), Tuple3(1, 2, 6), "point");
    EXPECT_EQ(ray.getStart(), Tuple3(1, 2, 3));
    EXPECT_EQ(ray.getDirection(), Tuple3(0, 0, 2));
}

TEST(IsoPick, TurnsTheMouseIntoARayOfTheIsometricView) {
    // This scales (0.5, -0.5, -1), whose squared length is 1.5, to a unit vector.
    const float d = 1.0F / std::sqrt(1.5F);
    // In the middle the offset is zero, so the zoom must make no difference.
    for (const float zoom : {1.0F, 2.5F}) {
        // The window's middle, by integer halves.
        const Ray middle = IsoPick::getPickRay(601, 400, zoom, 300, 200);
        expectPoint(middle.getStart(), Tuple3(-50, 50, 100), "middle");
        expectPoint(middle.getDirection(), Tuple3(0.5F * d, -0.5F * d, -d), "direction");
    }
    // 60 pixels right of the middle of a 600-pixel window at zoom 2: sx = 60 / 1.
    const Ray right = IsoPick::getPickRay(600, 600, 2, 360, 300);
    // 60 pixels across move the start by (1, 1, 0), as far as 30 pixels down move it by (1, -1,
    // 0): the two-to-one ratio of the isometric view.
    expectPoint(right.getStart(), Tuple3(-49, 51, 100), "right");
    // 30 pixels below: sy = 30, so a = 1 and b = -1.
    const Ray below = IsoPick::getPickRay(600, 600, 2, 300, 330);
    expectPoint(below.getStart(), Tuple3(-49, 49, 100), "below");
    // NaN needs its own case, because a test such as zoom <= 0 is false for it.
    for (const auto& [w, h, zoom] : {std::tuple{0, 600, 1.0F}, std::tuple{600, 0, 1.0F},
                                     std::tuple{600, 600, 0.0F}, std::tuple{600, 600, NAN}}) {
        EXPECT_THROW(IsoPick::getPickRay(w, h, zoom, 10, 10), std::invalid_argument);
    }
}

}  // namespace
}  // namespace lumenfell::render
