/*
 * Loads generated model files and checks the recorded points, bounding boxes and draws, then the
 * errors for damaged or oversized files. A file is built in memory, written to bytes, sometimes
 * altered at known offsets, registered as a resource and loaded into a recorder that stands in for
 * real buffers. Recorded buffers follow the order of the frames built, so draws can be checked by
 * buffer number. The last test checks the table of normals that vertices refer to by row, by
 * rebuilding its geometry.
 */
#include "render/models/md2/MD2Loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "render/buffer/RecordingBuffers.h"
#include "render/models/md2/MD2Normals.h"
#include "render/models/md2/MD2Writer.h"
#include "util/Errors.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {
namespace {

using test::MD2File;
using test::putInt;

// Takes raw bytes so that damaged files can be registered too. Tests that reuse a name for several
// cases rely on the later bytes replacing the earlier ones.
std::string resource(const std::string& name, const std::string& bytes) {
    const std::string ref = "test/md2/" + name + ".md2";
    util::ResourceLoader::addResource(ref, bytes);
    return ref;
}

// The normal is given as a row of the table, as in the file. Exact comparison works for the
// positions because the scales used, 0.25 and 0.5, and the small offsets are exact in a float.
void expectPoint(const test::RecordedPoint& p, const Tuple3& vert, int normalRow, float s, float t,
                 const std::string& what) {
    EXPECT_EQ(p.vert, vert) << what << ": " << p.vert.toString();
    const auto& n = MD2Normals::data[static_cast<std::size_t>(normalRow)];
    EXPECT_EQ(p.norm, Tuple3(n[0], n[1], n[2])) << what;
    EXPECT_EQ(p.tex.x, s) << what;
    EXPECT_EQ(p.tex.y, t) << what;
}

TEST(MD2Loader, ReadsEveryFrameWithItsCornersReversed) {
    const MD2File file = test::squareModel({"stand1", "stand2", "run1"});
    const std::string ref = resource("square", file.write());
    test::BufferRecorder recorder;
    testing::internal::CaptureStderr();
    const auto model = MD2Loader::load(ref, recorder.source());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(
        log.find("Loading MD2 test/md2/square.md2 (" + std::to_string(file.write().size()) + ")"),
        std::string::npos)
        << log;

    EXPECT_EQ(model->getFrameCount(), 3);
    // Asserts rather than expects, because the loop below indexes the buffers and would run past
    // the end if some were absent.
    ASSERT_EQ(recorder.plain().size(), 3U);
    for (int f = 0; f < 3; ++f) {
        const auto& buffer = *recorder.plain()[static_cast<std::size_t>(f)];
        EXPECT_TRUE(buffer.committed());
        ASSERT_EQ(buffer.sets().size(), 1U);
        const auto& points = buffer.sets()[0];
        ASSERT_EQ(points.size(), 6U);
        // Frame f: scale 0.25, translate (f, -2, 0), square side 8 + f.
        const float x = static_cast<float>(f);
        // For frame 2 the side is 10 * 0.25 = 2.5, so the square spans x from 2 to 4.5.
        const float side = static_cast<float>(8 + f) * 0.25F;
        const std::string what = "frame " + std::to_string(f);
        // Triangle (0, 2, 1) arrives as corners 1, 2, 0; triangle (0, 3, 2) as 2, 3, 0.
        expectPoint(points[0], Tuple3(x + side, -2, 0), 0, 1, 0, what);
        // Each corner has its own normal row and texture coordinate: rows 5, 0, 11 and 6 for
        // corners 0 to 3. A wrong corner order therefore shows in all three attributes.
        expectPoint(points[1], Tuple3(x + side, side - 2, 0), 11, 1, 1, what);
        expectPoint(points[2], Tuple3(x, -2, 0), 5, 0, 0, what);
        expectPoint(points[3], Tuple3(x + side, side - 2, 0), 11, 1, 1, what);
        expectPoint(points[4], Tuple3(x, side - 2, 0), 6, 0, 1, what);
        expectPoint(points[5], Tuple3(x, -2, 0), 5, 0, 0, what);

        const Bounds* box = model->getRoughBounds(f);
        ASSERT_NE(box, nullptr);
        // The upper and lower ends are relative to the centre: frame 0 spans x from 0 to 2, which
        // gives centre 1, upper 1 and lower -1.
        EXPECT_FLOAT_EQ(box->getCenter().x, x + side / 2);
        EXPECT_FLOAT_EQ(box->getUpper().x, side / 2);
        EXPECT_FLOAT_EQ(box->getLower().x, -side / 2);
    }
    model->renderFrame(2);
    EXPECT_EQ(recorder.draws(), std::vector<std::string>{"2:0"});
    EXPECT_THROW(model->renderFrame(3), std::runtime_error);
    EXPECT_THROW(model->renderFrame(-1), std::runtime_error);
}

TEST(MD2Loader, PlacesVerticesByScaleAndOffsetAndBoxesEveryVertex) {
    MD2File file;
    // Texture coordinates are stored in pixels and divided by the skin size. Unequal sides show
    // that each axis uses its own: 128 / 256 and 64 / 128 are both 0.5.
    file.skinWidth = 256;
    file.skinHeight = 128;
    file.texcoords = {{128, 64}};
    // One triangle with the same vertex at each corner is enough to get three points for vertex 0.
    file.triangles = {{{0, 0, 0}, {0, 0, 0}}};
    MD2File::Frame frame;
    frame.name = "pose";
    frame.scale = {0.5F, 0.5F, 0.5F};
    frame.translate = {-1, -2, -3};
    // The second vertex is on no triangle, and still counts for the box.
    frame.vertices = {{10, 20, 30, 5}, {26, 20, 30, 5}};
    file.frames = {frame};
    // The magic and version are not examined.
    file.magic = 12345;
    file.version = -7;
    test::BufferRecorder recorder;
    const auto model = MD2Loader::load(resource("placed", file.write()), recorder.source());
    const auto& points = recorder.plain().at(0)->sets().at(0);
    ASSERT_EQ(points.size(), 3U);
    // Stored value times scale plus offset: 10 * 0.5 - 1 = 4, 20 * 0.5 - 2 = 8 and 30 * 0.5 - 3 =
    // 12.
    expectPoint(points[0], Tuple3(4, 8, 12), 5, 0.5F, 0.5F, "the vertex");
    const Bounds* box = model->getRoughBounds(0);
    // The second vertex lies at 26 * 0.5 - 1 = 12, so x runs from 4 to 12: centre 8 and 4 to each
    // side. Without it the box would have no width.
    EXPECT_FLOAT_EQ(box->getCenter().x, 8);
    EXPECT_FLOAT_EQ(box->getUpper().x, 4);
    EXPECT_FLOAT_EQ(box->getLower().x, -4);
}

TEST(MD2Loader, PrefixesSelectFramesByTheirWholeNameField) {
    const std::string ref =
        resource("named", test::squareModel({"stand1", "run1", "run2", "running"}).write());
    struct Case {
        const char* what;
        std::vector<std::string> prefixes;
        std::vector<bool> selected;
    };
    // The names are compared with their padding, so "run1" followed by a zero matches run1 alone.
    // That prefix needs an explicit length of 5 to keep its zero. "run2" does not take "running",
    // since a prefix must match in full.
    const Case cases[] = {
        {"one prefix", {"run"}, {false, true, true, true}},
        {"two prefixes", {"stand", "run2"}, {true, false, true, false}},
        {"the zero padding is part of the name",
         {std::string("run1\0", 5)},
         {false, true, false, false}},
        {"an empty prefix takes every frame", {""}, {true, true, true, true}},
        {"no prefixes take no frame", {}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        test::BufferRecorder recorder;
        const auto model = MD2Loader::load(ref, c.prefixes, recorder.source());
        // Frames that are not selected keep their numbers, so the count stays 4 and later frames
        // do not move down. They have no box and cannot be drawn.
        EXPECT_EQ(model->getFrameCount(), 4) << c.what;
        std::size_t buffers = 0;
        for (int f = 0; f < 4; ++f) {
            const bool want = c.selected[static_cast<std::size_t>(f)];
            EXPECT_EQ(model->getRoughBounds(f) != nullptr, want) << c.what << ", frame " << f;
            if (want) {
                ++buffers;
                EXPECT_NO_THROW(model->renderFrame(f)) << c.what;
            } else {
                EXPECT_THROW(model->renderFrame(f), std::runtime_error) << c.what;
            }
        }
        // Buffers are made for the selected frames only, so buffer numbers and frame numbers can
        // differ here.
        EXPECT_EQ(recorder.plain().size(), buffers) << c.what;
    }
}

// Each case damages a good file; every load must fail with a message naming the file and
// saying what is wrong, whether or not any frame is selected.
TEST(MD2Loader, RefusesDamagedFilesNamingThem) {
    const std::string good = test::squareModel({"a1", "a2"}).write();
    // A frame takes 40 bytes before its vertices and 4 bytes for each of the 4 vertices, 56 in
    // all. The frames come last in the file, so this is where frame 1 starts.
    const std::size_t lastFrame = good.size() - (40 + 4 * 4);
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* message;
    };
    // The good file has its texture coordinates at 68, triangles at 84, frames at 108 and its end
    // at 220. A triangle is six 16-bit indices, three vertices and then three texture coordinates,
    // so the int at 84 + 4 covers the third vertex and the first texture coordinate: 0xFFFF0000
    // leaves vertex 0 and makes the other 65535. With INT32_MAX vertices a frame takes 40 + 4 *
    // 2147483647 = 8589934628 bytes, more than 32 bits can hold. A vertex's fourth byte is its
    // normal, hence 40 + 3.
    const Case cases[] = {
        {"shorter than the header", [](std::string& b) { b.resize(40); },
         "the file's 40 bytes cannot hold the 68-byte header"},
        {"negative vertex count", [](std::string& b) { putInt(b, MD2File::kNumVertices, -1); },
         "negative count of vertices: -1"},
        {"negative frame count", [](std::string& b) { putInt(b, MD2File::kNumFrames, -2); },
         "negative count of frames: -2"},
        {"negative triangle count", [](std::string& b) { putInt(b, MD2File::kNumTriangles, -1); },
         "negative count of triangles: -1"},
        {"more triangles than the file holds",
         [](std::string& b) { putInt(b, MD2File::kNumTriangles, INT32_MAX); },
         "2147483647 triangles of 12 bytes at offset 84 do not fit"},
        {"texture coordinates past the end",
         [](std::string& b) { putInt(b, MD2File::kOffsetTexcoords, 1000000); },
         "4 texture coordinates of 4 bytes at offset 1000000 do not fit"},
        {"a negative offset", [](std::string& b) { putInt(b, MD2File::kOffsetTriangles, -4); },
         "2 triangles of 12 bytes at offset -4 do not fit"},
        {"frames past the end", [](std::string& b) { putInt(b, MD2File::kOffsetFrames, 200); },
         "2 frames of 56 bytes at offset 200 do not fit"},
        {"frames of more vertices than the file holds",
         [](std::string& b) { putInt(b, MD2File::kNumVertices, INT32_MAX); },
         "frames of 8589934628 bytes"},
        {"the last frame cut short", [&](std::string& b) { b.resize(lastFrame + 20); },
         "2 frames of 56 bytes at offset 108 do not fit in the file's"},
        {"a triangle naming a vertex past the last",
         [](std::string& b) { putInt(b, 68 + 16, 4); },  // corners 0 and 1 of triangle 0
         "triangle 0 names vertex 4 of 4"},
        {"a triangle naming a texture coordinate past the last",
         [](std::string& b) { putInt(b, 68 + 16 + 4, 0xFFFF0000); },
         "triangle 0 names texture coordinate 65535 of 4"},
        {"a used vertex naming a normal past the table",
         [&](std::string& b) { b[lastFrame + 40 + 3] = static_cast<char>(162); },
         "vertex 0 of frame 1 names normal 162 of 162"},
    };
    // With no prefixes no frame is built, so these loads show that the checks do not depend on a
    // frame being used.
    const std::vector<std::string> none;
    for (const Case& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        const std::string ref = resource("damaged", bytes);
        for (const bool select : {true, false}) {
            test::BufferRecorder recorder;
            try {
                if (select) {
                    MD2Loader::load(ref, recorder.source());
                } else {
                    MD2Loader::load(ref, none, recorder.source());
                }
                ADD_FAILURE() << c.what << ": loaded";
            } catch (const util::IoError& failure) {
                const std::string message = failure.what();
                // Searching backward from position 0 can match only at the start, so this tests
                // that the message begins with the file's name.
                EXPECT_EQ(message.rfind("Unable to load test/md2/damaged.md2: ", 0), 0U)
                    << c.what << ": " << message;
                EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
                // The outer error must carry the original one inside it. If nothing is nested, the
                // call returns without throwing and the expectation fails.
                EXPECT_THROW(std::rethrow_if_nested(failure), util::IoError) << c.what;
            }
        }
    }
}

// Files whose counts, each inside the file, multiply to more points than a model may
// build: refused from the header by every kind of load, before any buffer is made.
TEST(MD2Loader, RefusesFilesAskingForMorePointsThanAModelMayBuild) {
    // The sections all start right after the header and overlap: 100 KiB of zeros that
    // would read as 8 300 triangles in 2 300 frames of one vertex.
    std::string overlapping = test::pointHeavyModel(1, 1).write();
    // Cutting to the header and growing again fills everything after it with zeros.
    overlapping.resize(68);
    overlapping.resize(100 * 1024);
    // Each section fits on its own: 8300 triangles of 12 bytes end at 99668 and 2300 frames of 44
    // bytes at 101268, both within 102400. Only the product 3 * 8300 * 2300 is too large.
    putInt(overlapping, MD2File::kNumTriangles, 8300);
    putInt(overlapping, MD2File::kNumFrames, 2300);
    for (const std::size_t offset :
         {MD2File::kOffsetTexcoords, MD2File::kOffsetTriangles, MD2File::kOffsetFrames}) {
        putInt(overlapping, offset, 68);
    }
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"overlapping sections", overlapping,
         "8300 triangles in 2300 frames make 57270000 points, more than the 4194304 a model may "
         "build"},
        {"sections one after another, just past the limit",
         test::pointHeavyModel(1400, 1000).write(),
         "1400 triangles in 1000 frames make 4200000 points, more than the 4194304"},
    };
    // The animation would need just 4 frames of 2 poses, and the load without prefixes none at
    // all. Both are still refused, so the limit goes by the counts in the header and not by what
    // would be built.
    const MD2Anim anims[] = {MD2Anim(0, 3, 10, true)};
    const int steps[] = {2};
    const std::vector<std::string> none;
    for (const Case& c : cases) {
        const std::string ref = resource("heavy", c.bytes);
        // The three ways to load share one signature, so each can be run with a recorder of its
        // own.
        const std::function<void(const BufferSource&)> loads[] = {
            [&](const BufferSource& b) { MD2Loader::load(ref, b); },
            [&](const BufferSource& b) { MD2Loader::load(ref, none, b); },
            [&](const BufferSource& b) { MD2Loader::loadInterpolated(ref, anims, steps, b); },
        };
        for (std::size_t kind = 0; kind < std::size(loads); ++kind) {
            test::BufferRecorder recorder;
            testing::internal::CaptureStderr();
            try {
                loads[kind](recorder.source());
                ADD_FAILURE() << c.what << ", load " << kind << ": loaded";
            } catch (const util::IoError& failure) {
                const std::string message = failure.what();
                EXPECT_EQ(message.rfind("Unable to load test/md2/heavy.md2: ", 0), 0U)
                    << c.what << ": " << message;
                EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
            }
            // Ends the capture on both paths, loaded or refused. Google Test allows one stderr
            // capture at a time, so the next round could not start its own otherwise.
            testing::internal::GetCapturedStderr();
            EXPECT_TRUE(recorder.plain().empty()) << c.what << ", load " << kind;
        }
    }
}

TEST(MD2Normals, EveryRowIsADistinctVertexOfTheSubdividedIcosahedron) {
    // The icosahedron's twelve corners, its twenty faces, and the points that cut each
    // face edge into four, pushed out onto the unit sphere: 162 points.
    const float g = (1.0F + std::sqrt(5.0F)) / 2.0F;
    // The twelve corners are the points (0, ±g, ±1) and their rotations through the axes.
    // Neighbouring corners are then exactly 2 apart, which is the edge length used below.
    std::vector<Tuple3> corners;
    for (const float a : {-1.0F, 1.0F}) {
        for (const float b : {-g, g}) {
            corners.emplace_back(0, b, a);
            corners.emplace_back(a, 0, b);
            corners.emplace_back(b, a, 0);
        }
    }
    std::vector<Tuple3> sphere;
    const float edge = 2.0F;
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-4F; };
    // Taking i < j < k visits each set of three corners once. Those whose three distances are all
    // 2 are the faces; corners that are not neighbours are at least 2g, about 3.24, apart.
    for (std::size_t i = 0; i < 12; ++i) {
        for (std::size_t j = i + 1; j < 12; ++j) {
            for (std::size_t k = j + 1; k < 12; ++k) {
                const Tuple3 &p = corners[i], &q = corners[j], &r = corners[k];
                if (!near(p.distance(q), edge) || !near(q.distance(r), edge) ||
                    !near(p.distance(r), edge)) {
                    continue;
                }
                // The weights a, b and c add up to 4, which gives 15 points on each face, its
                // corners and edges included. Points on shared edges are added more than once,
                // which does no harm as the list is only searched.
                for (int a = 0; a <= 4; ++a) {
                    for (int b = 0; a + b <= 4; ++b) {
                        const auto c = static_cast<float>(4 - a - b);
                        Tuple3 point(
                            (static_cast<float>(a) * p.x + static_cast<float>(b) * q.x + c * r.x),
                            (static_cast<float>(a) * p.y + static_cast<float>(b) * q.y + c * r.y),
                            (static_cast<float>(a) * p.z + static_cast<float>(b) * q.z + c * r.z));
                        // The weighted sums are not divided by 4, because scaling to unit length
                        // removes that factor anyway.
                        point.normalise();
                        sphere.push_back(point);
                    }
                }
            }
        }
    }
    const auto& rows = MD2Normals::data;
    // The search below accepts the rows in any order, but files refer to normals by row number, so
    // two known rows are checked at their places.
    EXPECT_EQ(rows[0], (std::array<float, 3>{-0.525731F, 0.0F, 0.850651F}));
    EXPECT_EQ(rows[5], (std::array<float, 3>{0.0F, 0.0F, 1.0F}));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Tuple3 row(rows[i][0], rows[i][1], rows[i][2]);
        // The table holds six decimals and the points here are computed in float, so a small
        // distance is allowed instead of equality.
        EXPECT_TRUE(std::any_of(sphere.begin(), sphere.end(),
                                [&](const Tuple3& s) { return row.distance(s) < 3e-6F; }))
            << "row " << i << " " << row.toString();
        // Matching the sphere alone would let the same row appear twice; comparing it with all
        // earlier rows rules that out.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(rows[i], rows[j]) << "rows " << j << " and " << i;
        }
    }
}

}  // namespace
}  // namespace lumenfell::render
