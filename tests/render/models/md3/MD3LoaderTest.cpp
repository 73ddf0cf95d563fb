/*
 * Writes small MD3 files in memory, loads them through recording buffers and checks the points,
 * index sets and draws that the recorder caught. Most tests go through resource() and load(), and
 * many repeat the load with plain and indexed buffers, because the two store the same corners
 * differently. Damage is done by overwriting header fields at byte offsets of a good file, so
 * those tests depend on the exact layout the writer produces. A few tests build MD3Mesh and
 * MD3Model directly to reach reading order and failed additions.
 */
#include "render/models/md3/MD3Loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <exception>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "render/buffer/RecordingBuffers.h"
#include "render/models/md3/MD3Writer.h"
#include "support/TempDir.h"
#include "util/Errors.h"
#include "util/MemoryStream.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {
namespace {

using test::MD3File;
using Section = MD3File::Section;
using test::getInt;
using test::putInt;

// Tests reuse a name with new bytes, "frames" and "damaged" for instance, and rely on the later
// registration replacing the earlier one.
std::string resource(const std::string& name, const std::string& bytes) {
    const std::string ref = "test/md3/" + name + ".md3";
    util::ResourceLoader::addResource(ref, bytes);
    return ref;
}

// Two surfaces of three frames: a square of side 0.5 and one of side 1 above it.
MD3File twoSquares() {
    MD3File file;
    file.frameCount = 3;
    file.tagCount = 2;
    // Stored coordinates are 64ths of a unit: 32 gives the side of 0.5, 64 the side of 1, and 128
    // lifts the big square to y = 2.
    file.surfaces = {test::squareSurface("small", 3, 32, 0),
                     test::squareSurface("big", 3, 64, 128)};
    return file;
}

// Keeps the recorder together with the model whose buffers it made. Members are destroyed in
// reverse order, so the model goes first and the recorder outlives it; the heap allocation in
// load() keeps the recorder at one address throughout.
struct Loaded {
    test::BufferRecorder recorder;
    std::unique_ptr<MD3Model> model;
};

std::unique_ptr<Loaded> load(const std::string& ref, bool indexed) {
    auto loaded = std::make_unique<Loaded>();
    loaded->model = MD3Loader::loadFromClasspath(ref, indexed, loaded->recorder.source());
    return loaded;
}

// Surface s's frames as corners, three per triangle, from whichever kind of buffer.
std::vector<std::vector<test::RecordedPoint>> corners(const Loaded& loaded, std::size_t s,
                                                      bool indexed) {
    std::vector<std::vector<test::RecordedPoint>> frames;
    if (indexed) {
        // The s-th recorded buffer is taken as surface s, which holds as long as surfaces are
        // built in file order. Indexed sets are resolved to points here, while plain sets already
        // hold one point per corner.
        const auto& buffer = *loaded.recorder.indexed().at(s);
        for (int f = 0; f < buffer.setCount(); ++f) {
            frames.push_back(buffer.corners(f));
        }
    } else {
        frames = loaded.recorder.plain().at(s)->sets();
    }
    return frames;
}

TEST(MD3Loader, ReadsEverySurfaceFrameByFrameInFileUnits) {
    const MD3File file = twoSquares();
    const std::string ref = resource("squares", file.write());
    for (const bool indexed : {false, true}) {
        testing::internal::CaptureStderr();
        const auto loaded = load(ref, indexed);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("Loading MD3 test/md3/squares.md3 (" +
                           std::to_string(file.write().size()) + ")"),
                  std::string::npos)
            << log;
        EXPECT_EQ(loaded->model->getFrameCount(), 3);
        for (std::size_t s = 0; s < 2; ++s) {
            const auto frames = corners(*loaded, s, indexed);
            ASSERT_EQ(frames.size(), 3U);
            const float side = s == 0 ? 0.5F : 1.0F;
            const float y = s == 0 ? 0.0F : 2.0F;
            for (std::size_t f = 0; f < 3; ++f) {
                const auto& points = frames[f];
                ASSERT_EQ(points.size(), 6U);
                // The square moves one unit in x with each frame, so frame 2 of the small one runs
                // from x = 2 to 2.5.
                const auto x = static_cast<float>(f);
                // Corners in stored order: (0, 1, 2), then (0, 2, 3).
                const Tuple3 want[] = {{x, y, 0}, {x + side, y, 0},        {x + side, y + side, 0},
                                       {x, y, 0}, {x + side, y + side, 0}, {x, y + side, 0}};
                const Tuple2 tex[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
                for (std::size_t p = 0; p < 6; ++p) {
                    EXPECT_EQ(points[p].vert, want[p])
                        << "surface " << s << " frame " << f << " point " << p << ": "
                        << points[p].vert.toString();
                    EXPECT_EQ(points[p].tex.x, tex[p].x);
                    EXPECT_EQ(points[p].tex.y, tex[p].y);
                }
                EXPECT_EQ(points[0].norm, Tuple3(0, 0, 1));
            }
        }
        if (indexed) {
            // Each frame adds its own points and names them from its first on.
            const auto& buffer = *loaded->recorder.indexed().at(0);
            EXPECT_EQ(buffer.pool().size(), 12U);
            // With four points a frame, frame 2 starts at point 8, and its triangles (0, 1, 2) and
            // (0, 2, 3) become 8, 9, 10 and 8, 10, 11.
            EXPECT_EQ(buffer.sets().at(2), (std::vector<int>{8, 9, 10, 8, 10, 11}));
        }
    }
}

// Checks the scale of 1/64 at both ends of the 16-bit range: -32768 must give -512, and a scale
// applied twice would give -8. The last two numbers of each vertex are the normal's angles, with
// 256 steps to a full turn. The final one tilts away from +z, so 64 lies flat and 128 points down;
// the one before it turns around z, so 64 takes +x to +y.
TEST(MD3Loader, DecodesPositionsOnceAndNormalsFromTwoAngles) {
    MD3File file;
    MD3File::Surface surface;
    surface.name = "points";
    surface.uv = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    surface.frames = {
        {{64, -32768, 32767, 0, 0}, {-64, 1, 0, 0, 64}, {0, 0, 0, 64, 64}, {0, 0, 0, 0, 128}}};
    file.surfaces = {surface};
    // The surface has no triangles, so a plain buffer would have no corners to show. The indexed
    // buffer's pool holds the vertices themselves.
    const auto loaded = load(resource("points", file.write()), true);
    const auto& pool = loaded->recorder.indexed().at(0)->pool();
    ASSERT_EQ(pool.size(), 4U);
    EXPECT_EQ(pool[0].vert, Tuple3(1.0F, -512.0F, 32767.0F / 64.0F));
    EXPECT_EQ(pool[1].vert, Tuple3(-1.0F, 1.0F / 64.0F, 0));
    const Tuple3 normals[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    for (std::size_t i = 0; i < 4; ++i) {
        // Sines and cosines of quarter turns are not exact in floating point, hence the tolerance
        // here but not for positions.
        EXPECT_NEAR(pool[i].norm.x, normals[i].x, 1e-6F) << i;
        EXPECT_NEAR(pool[i].norm.y, normals[i].y, 1e-6F) << i;
        EXPECT_NEAR(pool[i].norm.z, normals[i].z, 1e-6F) << i;
    }
}

TEST(MD3Loader, SectionsMayComeInAnyOrderWithoutGaps) {
    MD3File file = twoSquares();
    const std::string plainRef = resource("ordered", file.write());
    const auto first = load(plainRef, false);
    std::vector<Section> order{Section::Skins, Section::Triangles, Section::TexCoords,
                               Section::Vertices};
    // next_permutation stops after the highest order, so only a sorted start visits all 24.
    std::sort(order.begin(), order.end());
    do {
        // Only the second surface is rearranged. It is compared with the one loaded from
        // "ordered", which keeps its own resource name and is not touched by the loop.
        file.surfaces[1].order = order;
        const auto other = load(resource("reordered", file.write()), false);
        EXPECT_EQ(corners(*other, 1, false).size(), 3U);
        for (std::size_t f = 0; f < 3; ++f) {
            const auto want = corners(*first, 1, false)[f];
            const auto got = corners(*other, 1, false)[f];
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t p = 0; p < want.size(); ++p) {
                EXPECT_EQ(got[p].vert, want[p].vert);
            }
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(MD3Loader, ASurfaceOutlivesItsSkinsAndItsStatedSize) {
    MD3File file = twoSquares();
    file.surfaces[0].order = {Section::Vertices, Section::TexCoords, Section::Triangles};
    std::string bytes = file.write();
    // A surface size past its sections does not move the reader: the next surface is
    // read from where the sections end.
    putInt(bytes, file.surfaceStart(0) + MD3File::kMeshSize, 5000);
    const auto loaded = load(resource("skinless", bytes), false);
    EXPECT_EQ(corners(*loaded, 0, false).size(), 3U);
    // The last corner of the big square in frame 0 is its top left: y = 2 plus a side of 1. Had
    // the reader jumped by the stated 5000 bytes, it could not have found this surface.
    EXPECT_EQ(corners(*loaded, 1, false).at(0).at(5).vert, Tuple3(0, 3, 0));

    util::MemoryInputStream stream(std::as_bytes(std::span(bytes)));
    LittleEndianDataInputStream in(stream);
    // From here each MD3Mesh reads on from where the one before it stopped, so the two must be
    // constructed in file order. That the second finds its name shows that the first consumed
    // exactly its own sections.
    in.skip(static_cast<std::int64_t>(file.surfaceStart(0)));
    const MD3Mesh skinless(0, in, static_cast<std::int64_t>(bytes.size()));
    EXPECT_EQ(skinless.getName(), "small");
    // A surface without a skin section reports no value at all, which differs from an empty list.
    EXPECT_FALSE(skinless.getSkins().has_value());
    const MD3Mesh big(1, in, static_cast<std::int64_t>(bytes.size()));
    EXPECT_EQ(big.getName(), "big");
    EXPECT_EQ(big.getSkins(), (std::vector<std::string>{"skins/big"}));
}

// Frame numbers are wrapped by the frame count less one, so the last of several frames is not
// reached: with three frames, 2 draws set 0 and 3 draws set 1. Negative numbers must land on a
// valid set too, including INT_MIN, which has no positive counterpart in an int. Each expected
// draw reads "surface:set".
TEST(MD3Model, AnyFrameNumberDrawsASetEverySurfaceHas) {
    struct Case {
        const char* what;
        std::vector<int> surfaceFrames;
        std::vector<int> frames;
        std::vector<std::vector<std::string>> draws;
    };
    // The edge cases are the counts. One frame would make the divisor zero, so that frame is drawn
    // whatever the number. With lengths 2 and 4 the model wraps by 3, so frame 2 stays 2, and
    // surface 0, which has only sets 0 and 1, is left out of the draw.
    const Case cases[] = {
        {"three frames: the remainder by two",
         {3, 3},
         {0, 1, 2, 3, 4, -1, -2, INT_MIN},
         {{"0:0", "1:0"},
          {"0:1", "1:1"},
          {"0:0", "1:0"},
          {"0:1", "1:1"},
          {"0:0", "1:0"},
          {"0:1", "1:1"},
          {"0:0", "1:0"},
          {"0:0", "1:0"}}},
        {"one frame draws that frame", {1}, {0, 1, 7, -3}, {{"0:0"}, {"0:0"}, {"0:0"}, {"0:0"}}},
        {"a last surface without frames", {2, 0}, {0, 5}, {{"0:0"}, {"0:0"}}},
        {"surfaces of different lengths", {2, 4}, {2}, {{"1:2"}}},
    };
    for (const Case& c : cases) {
        MD3File file;
        for (const int frames : c.surfaceFrames) {
            file.surfaces.push_back(test::squareSurface("s", frames, 16, 0));
        }
        const auto loaded = load(resource("frames", file.write()), false);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            // The recorder keeps adding draws, so it is emptied to leave just those of the next
            // call.
            loaded->recorder.draws().clear();
            loaded->model->renderFrame(c.frames[i]);
            EXPECT_EQ(loaded->recorder.draws(), c.draws[i]) << c.what << ", frame " << c.frames[i];
        }
    }
}

TEST(MD3Model, AFileWithoutSurfacesDrawsNothingAndReleaseFreesEveryBuffer) {
    MD3File empty;
    const auto nothing = load(resource("empty", empty.write()), true);
    EXPECT_EQ(nothing->model->getFrameCount(), 0);
    // With no frames there is no set to wrap to, and the call must still return quietly.
    nothing->model->renderFrame(3);
    EXPECT_TRUE(nothing->recorder.draws().empty());

    const auto loaded = load(resource("released", twoSquares().write()), true);
    try {
        loaded->model->refresh();
        ADD_FAILURE() << "refreshed";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Unsupported");
    }
    loaded->model->release();
    // The recorder can still reach the buffers after the release, and a released one shows itself
    // by throwing when drawn.
    EXPECT_THROW(loaded->recorder.indexed().at(0)->render(0), std::runtime_error);
    EXPECT_THROW(loaded->recorder.indexed().at(1)->render(0), std::runtime_error);
}

TEST(MD3Loader, ASurfaceWithoutVerticesCostsNothingPerFrame) {
    MD3File file;
    MD3File::Surface hollow;
    hollow.name = "hollow";
    file.surfaces = {test::squareSurface("square", 2, 16, 0), hollow};
    std::string bytes = file.write();
    // No vertices times any number of frames is still zero bytes, so this count passes the size
    // check. A loader that looped over the frames of such a surface would run two billion times.
    // The count still becomes the model's, so renderFrame(1) wraps to set 1, which only the square
    // has.
    putInt(bytes, file.surfaceStart(1) + MD3File::kMeshFrameNum, INT_MAX);
    for (const bool indexed : {false, true}) {
        const auto loaded = load(resource("hollow", bytes), indexed);
        EXPECT_EQ(loaded->model->getFrameCount(), INT_MAX);
        loaded->model->renderFrame(1);
        EXPECT_EQ(loaded->recorder.draws(), std::vector<std::string>{"0:1"});
    }
}

// Each case damages a good file; every load fails with a message naming the file and
// saying what is wrong.
TEST(MD3Loader, RefusesDamagedFilesNamingThem) {
    const MD3File file = twoSquares();
    const std::string good = file.write();
    // Offsets are taken from the undamaged file and stay valid because each case starts from a
    // fresh copy of it.
    const std::size_t s0 = file.surfaceStart(0);
    const std::size_t s1 = file.surfaceStart(1);
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* message;
    };
    // The numbers in the messages follow from the layout. Tags are stored per frame, so 1 << 20 of
    // them in three frames make 3145728. A square surface takes 108 bytes of header, 68 of skin,
    // 24 of triangles, 32 of texture coordinates and 32 for each frame: 328 with three frames,
    // 32232 with 1000. The triangle cases step over the header and the skin, and the first of them
    // also over one 12-byte triangle and two indices, to reach the third index of triangle 1,
    // where 4 is one past the last point.
    const Case cases[] = {
        {"shorter than the header", [](std::string& b) { b.resize(50); },
         "the file's 50 bytes cannot hold the 108-byte header"},
        {"a negative surface count", [](std::string& b) { putInt(b, MD3File::kMeshNum, -1); },
         "negative count of surfaces: -1"},
        {"a negative tag count", [](std::string& b) { putInt(b, MD3File::kTagNum, -3); },
         "negative count of tags: -3"},
        {"more surfaces than the file holds",
         [](std::string& b) { putInt(b, MD3File::kMeshNum, 100000); }, "100000 surfaces at offset"},
        {"surfaces past the end", [](std::string& b) { putInt(b, MD3File::kTagEnd, 1 << 30); },
         "2 surfaces at offset 1073741824 do not fit"},
        {"more tags than the file holds",
         [](std::string& b) { putInt(b, MD3File::kTagNum, 1 << 20); }, "3145728 tags at offset"},
        {"a negative vertex count",
         [&](std::string& b) { putInt(b, s0 + MD3File::kVertexNum, -4); },
         "surface 0 has a negative count of vertices: -4"},
        {"a one-byte gap after the header",
         [&](std::string& b) { putInt(b, s0 + MD3File::kTextureStart, 109); }, "Invalid MD3"},
        {"a one-byte gap between sections",
         [&](std::string& b) { putInt(b, s1 + MD3File::kTexVecStart, getInt(b, s1 + 96) + 1); },
         "Invalid MD3"},
        {"a section whose count overruns the next",
         [&](std::string& b) { putInt(b, s0 + MD3File::kTriangleNum, INT_MAX); }, "Invalid MD3"},
        {"frames past the end of the file",
         [&](std::string& b) { putInt(b, s1 + MD3File::kMeshFrameNum, 1000); },
         "surface 1 needs 32232 bytes, but only 328 are left"},
        {"the second surface cut short", [&](std::string& b) { b.resize(s1 + 120); },
         "surface 1 needs 328 bytes, but only 120 are left"},
        {"the second surface's header cut short", [&](std::string& b) { b.resize(s1 + 50); },
         "surface 1 needs a 108-byte header, but only 50 bytes are left"},
        {"a triangle naming a point past the last",
         [&](std::string& b) { putInt(b, s0 + 108 + 68 + 12 + 8, 4); },
         "surface 0 triangle 1 names point 4 of 4"},
        {"a triangle naming a negative point",
         [&](std::string& b) { putInt(b, s0 + 108 + 68, -1); },
         "surface 0 triangle 0 names point -1 of 4"},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        const std::string ref = resource("damaged", bytes);
        for (const bool indexed : {false, true}) {
            test::BufferRecorder recorder;
            // Only one capture of stderr can be open at a time, so it is closed after the catch,
            // where a refused load and an unexpected success both arrive.
            testing::internal::CaptureStderr();
            try {
                MD3Loader::loadFromClasspath(ref, indexed, recorder.source());
                ADD_FAILURE() << c.what << ": loaded";
            } catch (const util::IoError& failure) {
                const std::string message = failure.what();
                // rfind from position 0 can match only at the start, so this tests for a prefix.
                EXPECT_EQ(message.rfind("Unable to load test/md3/damaged.md3: ", 0), 0U)
                    << c.what << ": " << message;
                EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
                // The outer error names the file and carries the cause nested inside it.
                // rethrow_if_nested does nothing when there is no cause, so a lost one fails here.
                EXPECT_THROW(std::rethrow_if_nested(failure), util::IoError) << c.what;
            }
            const std::string log = testing::internal::GetCapturedStderr();
            // Compares two truths, so it works both ways: the log line must appear for the layout
            // cases and must be absent for the others.
            EXPECT_EQ(log.find(": Invalid MD3\n") != std::string::npos,
                      std::string(c.message) == "Invalid MD3")
                << c.what << ": " << log;
        }
    }
}

TEST(MD3Loader, RefusesSurfacesThatDrawFromSectionsTheyLack) {
    // Skins are not in this list because a surface may do without them, as the skinless test above
    // shows.
    for (const Section missing : {Section::Triangles, Section::TexCoords, Section::Vertices}) {
        MD3File file = twoSquares();
        auto& order = file.surfaces[1].order;
        // Taking the section out of the order makes the writer omit it. The first surface stays
        // whole, so the message has to name surface 1.
        order.erase(std::find(order.begin(), order.end(), missing));
        const std::string ref = resource("lacking", file.write());
        test::BufferRecorder recorder;
        try {
            MD3Loader::loadFromClasspath(ref, false, recorder.source());
            ADD_FAILURE() << "loaded without section " << static_cast<int>(missing);
        } catch (const util::IoError& failure) {
            EXPECT_NE(std::string(failure.what()).find("surface 1 draws from "), std::string::npos)
                << failure.what();
        }
    }
}

// Surfaces whose counts, each inside the file, multiply to more points than a model may
// build, alone or summed: refused before any surface is built.
TEST(MD3Loader, RefusesFilesAskingForMorePointsThanAModelMayBuild) {
    struct Case {
        const char* what;
        std::vector<MD3File::Surface> surfaces;
        const char* message;
    };
    // Points are 3 x triangles x frames. The first case makes 3 x 4100 x 6200 = 76260000 on its
    // own. In the second, each heavy surface makes 2100000, below the limit, but with the square's
    // 3 x 2 x 2 = 12 the running sum reaches 4200012 at surface 2.
    const Case cases[] = {
        {"one surface in 99 KB",
         {test::pointHeavySurface(4100, 6200)},
         "surface 0: 4100 triangles in 6200 frames make 76260000 points, more than the 4194304 a "
         "model may build"},
        {"two surfaces, each under the limit, after a square",
         {test::squareSurface("square", 2, 16, 0), test::pointHeavySurface(700, 1000),
          test::pointHeavySurface(700, 1000)},
         "surface 2: 700 triangles in 1000 frames make 2100000 points, 4200012 in all, more than "
         "the 4194304 a model may build"},
    };
    for (const Case& c : cases) {
        MD3File file;
        file.surfaces = c.surfaces;
        const std::string ref = resource("heavy", file.write());
        for (const bool indexed : {false, true}) {
            test::BufferRecorder recorder;
            try {
                MD3Loader::loadFromClasspath(ref, indexed, recorder.source());
                ADD_FAILURE() << c.what << ": loaded";
            } catch (const util::IoError& failure) {
                const std::string message = failure.what();
                EXPECT_EQ(message.rfind("Unable to load test/md3/heavy.md3: ", 0), 0U)
                    << c.what << ": " << message;
                EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
            }
            // The good surfaces ahead of the refused one must not have been built either, so the
            // sum has to be finished before the first buffer is asked for.
            EXPECT_TRUE(recorder.plain().empty() && recorder.indexed().empty())
                << c.what << ": a surface was built";
        }
    }
}

// Adding a surface must either succeed or change nothing. The rejected mesh has five frames
// against the model's three, so a frame count raised before the failure would show up as 5.
TEST(MD3Model, ARefusedSurfaceLeavesTheModelAsItWas) {
    MD3File file;
    file.surfaces = {test::squareSurface("three", 3, 16, 0), test::squareSurface("five", 5, 16, 0)};
    const std::string bytes = file.write();
    util::MemoryInputStream stream(std::as_bytes(std::span(bytes)));
    LittleEndianDataInputStream in(stream);
    in.skip(static_cast<std::int64_t>(file.surfaceStart(0)));
    const MD3Mesh three(0, in, static_cast<std::int64_t>(bytes.size()));
    const MD3Mesh five(1, in, static_cast<std::int64_t>(bytes.size()));

    test::BufferRecorder recorder;
    MD3Model model(2);
    model.addMesh(0, three, false, recorder.source());
    // Its index in the table below is valid, so the failure comes later than the index check, at
    // the moment a buffer is requested.
    BufferSource failing;
    failing.triangles = []() -> std::unique_ptr<TriangleBuffer> {
        throw std::runtime_error("no buffers today");
    };
    failing.indexed = []() -> std::unique_ptr<IndexedTriangleBuffer> {
        throw std::runtime_error("no buffers today");
    };
    struct Case {
        int index;
        BufferSource buffers;
        const char* message;
    };
    const Case cases[] = {
        {2, recorder.source(), "No surface 2 in a model of 2"},
        {-1, recorder.source(), "No surface -1 in a model of 2"},
        {INT_MAX, recorder.source(), "No surface 2147483647 in a model of 2"},
        {1, failing, "no buffers today"},
    };
    for (const Case& c : cases) {
        for (const bool indexed : {false, true}) {
            try {
                model.addMesh(c.index, five, indexed, c.buffers);
                ADD_FAILURE() << c.message << ": added";
            } catch (const std::exception& failure) {
                EXPECT_STREQ(failure.what(), c.message);
            }
            EXPECT_EQ(model.getFrameCount(), 3) << c.message;
            // Still just the buffer of the first mesh: a bad index is refused before a buffer is
            // made for it.
            EXPECT_EQ(recorder.plain().size(), 1U) << c.message;
            EXPECT_TRUE(recorder.indexed().empty()) << c.message;
            recorder.draws().clear();
            model.renderFrame(1);
            EXPECT_EQ(recorder.draws(), std::vector<std::string>{"0:1"}) << c.message;
        }
    }
}

TEST(MD3Loader, ReadsFilesAndNamesTheOnesItCannot) {
    const test::TempDir dir;
    const auto path = dir.path() / "squares.md3";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the loader opens the file.
    std::ofstream(path, std::ios::binary) << twoSquares().write();
    test::BufferRecorder recorder;
    testing::internal::CaptureStderr();
    const auto model = MD3Loader::loadFromFile(path, false, recorder.source());
    const std::string log = testing::internal::GetCapturedStderr();
    // The newline right after the path is part of the check: a file's log line gives no size,
    // unlike a resource's.
    EXPECT_NE(log.find("Loading MD3 " + path.string() + "\n"), std::string::npos) << log;
    EXPECT_EQ(model->getFrameCount(), 3);
    EXPECT_EQ(recorder.plain().size(), 2U);

    const auto missing = dir.path() / "none.md3";
    testing::internal::CaptureStderr();
    try {
        MD3Loader::loadFromFile(missing, false, recorder.source());
        ADD_FAILURE() << "a missing file loaded";
    } catch (const util::IoError& failure) {
        EXPECT_EQ(failure.what(), "Unable to read " + missing.string());
    }
    // The text is dropped, but the capture still has to be closed before another test can start
    // one.
    testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace lumenfell::render
