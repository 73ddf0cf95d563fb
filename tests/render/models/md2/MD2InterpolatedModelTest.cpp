/*
 * Checks models whose in-between poses are all built at load, so that drawing only has to pick
 * one. A generated file is registered as a resource and loaded with a list of animations and a
 * matching list of step counts, while a recorder keeps the points of each buffer and the draws
 * made. The fixture also loads the same file plainly, and its key frames supply the expected
 * blends. Later tests cover overlapping animations, opposite normals and refused requests.
 */
#include "render/models/md2/MD2InterpolatedModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "render/buffer/RecordingBuffers.h"
#include "render/models/md2/MD2Loader.h"
#include "render/models/md2/MD2Normals.h"
#include "render/models/md2/MD2Writer.h"
#include "util/Errors.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {
namespace {

using test::MD2File;

// The loader finds files by reference, so the generated bytes are registered under one first. Each
// test uses its own name to keep the files apart.
std::string resource(const std::string& name, const MD2File& file) {
    const std::string ref = "test/md2/" + name + ".md2";
    util::ResourceLoader::addResource(ref, file.write());
    return ref;
}

std::vector<std::string> names(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        out.push_back("f" + std::to_string(i));
    }
    return out;
}

// Results are compared for exact equality with the loader's poses, so the form of this sum
// matters: grouping the terms differently could round differently.
Tuple3 mix(const Tuple3& a, float wa, const Tuple3& b, float wb) {
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb};
}

// Matches floats exactly, so it suits rows such as (0, 0, 1). With no match it returns the number
// of rows, which is not a valid index.
int row(float x, float y, float z) {
    const auto& rows = MD2Normals::data;
    const auto found = std::find(rows.begin(), rows.end(), std::array<float, 3>{x, y, z});
    return static_cast<int>(found - rows.begin());
}

// Frames 0 to 2 in one looping animation of 4 poses a frame.
class MD2Interpolated : public ::testing::Test {
protected:
    void SetUp() override {
        file = test::squareModel(names(3));
        plainRef = resource("plain", file);
        // The capture covers both loads, so the log holds the plain load's line as well as the
        // interpolated one's.
        testing::internal::CaptureStderr();
        plain = MD2Loader::load(plainRef, keyFrames.source());
        const MD2Anim anims[] = {MD2Anim(0, 2, 10, true)};
        const int steps[] = {4};
        model = MD2Loader::loadInterpolated(plainRef, anims, steps, poses.source());
        log = testing::internal::GetCapturedStderr();
    }

    const std::vector<test::RecordedPoint>& pose(int frame, int i) {
        // Poses are recorded frame by frame, 4 for each, so pose 2 of frame 1 is buffer 6.
        return poses.plain().at(static_cast<std::size_t>(frame * 4 + i))->sets().at(0);
    }
    const std::vector<test::RecordedPoint>& key(int frame) {
        return keyFrames.plain().at(static_cast<std::size_t>(frame))->sets().at(0);
    }

    MD2File file;
    std::string plainRef;
    std::string log;
    // Declared before the models, so the recorders are destroyed after them.
    test::BufferRecorder keyFrames;
    test::BufferRecorder poses;
    std::unique_ptr<MD2Model> plain;
    std::unique_ptr<MD2InterpolatedModel> model;
};

TEST_F(MD2Interpolated, BuildsEachPoseAtLoadBetweenAFrameAndTheNext) {
    EXPECT_NE(log.find("Loading Interpolated MD2 test/md2/plain.md2 ("), std::string::npos) << log;
    EXPECT_EQ(model->getFrameCount(), 3);
    ASSERT_EQ(poses.plain().size(), 12U);
    // Frame 2 is the last and blends back toward frame 0.
    const int next[] = {1, 2, 0};
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(model->getSteps(f), 4);
        for (int i = 0; i < 4; ++i) {
            const auto& points = pose(f, i);
            ASSERT_EQ(points.size(), 6U);
            // The weight of the frame itself: 1, 0.75, 0.5 and 0.25 for poses 0 to 3. Pose 0 is
            // thus the key frame unchanged, and the next key frame is not repeated as a fifth
            // pose.
            const float w = 1.0F - static_cast<float>(i) / 4.0F;
            for (std::size_t p = 0; p < points.size(); ++p) {
                const auto& a = key(f)[p];
                const auto& b = key(next[f])[p];
                const std::string what = "frame " + std::to_string(f) + " pose " +
                                         std::to_string(i) + " point " + std::to_string(p);
                EXPECT_EQ(points[p].vert, mix(a.vert, w, b.vert, 1 - w)) << what;
                EXPECT_EQ(points[p].norm, mix(a.norm, w, b.norm, 1 - w)) << what;
                // Texture coordinates are taken from the frame as they are, not blended.
                EXPECT_EQ(points[p].tex.x, a.tex.x) << what;
                EXPECT_EQ(points[p].tex.y, a.tex.y) << what;
            }
        }
    }
    // Pose 1 of frame 0 is a quarter of the way to frame 1: x 0.25, side 2.0625.
    EXPECT_FLOAT_EQ(pose(0, 1)[0].vert.x, 0.25F + 2.0625F);
}

TEST_F(MD2Interpolated, DrawsThePoseTheFractionPicks) {
    struct Case {
        float t;
        int pose;
    };
    // The pose is t times 4, cut toward zero: 0.24 gives 0.96 and pose 0, 0.99 gives 3.96 and pose
    // 3. For -0.1 the product -0.4 also cuts to 0, and NaN is drawn as pose 0.
    for (const Case c : {Case{0.0F, 0}, Case{0.24F, 0}, Case{0.25F, 1}, Case{0.5F, 2},
                         Case{0.99F, 3}, Case{-0.1F, 0}, Case{std::nanf(""), 0}}) {
        poses.draws().clear();
        model->renderFrame(1, c.t);
        EXPECT_EQ(poses.draws(), std::vector<std::string>{std::to_string(4 + c.pose) + ":0"})
            << c.t;
    }
    // 1.0 would give pose 4 and -0.25 pose -1, both outside 0 to 3, so they are refused rather
    // than clamped.
    for (const float t : {1.0F, -0.25F, std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(model->renderFrame(1, t), std::runtime_error) << t;
    }
    EXPECT_THROW(model->renderFrame(3, 0), std::runtime_error);
    EXPECT_THROW(model->renderFrame(-1, 0), std::runtime_error);

    // An animation's clock picks the pose: 50 ms into a frame of 100 is pose 2.
    MD2Anim anim = MD2Anim(0, 2, 10, true).copy();
    // The 101 ms end frame 0, and the 50 ms make t 0.5 in frame 1. Frame 1's poses start at buffer
    // 4, so buffer 6 is drawn.
    anim.update(101);
    anim.update(50);
    poses.draws().clear();
    anim.render(*model);
    EXPECT_EQ(poses.draws(), std::vector<std::string>{"6:0"});
}

TEST(MD2InterpolatedModel, TakesTheNextFrameFromTheFirstAnimationAndStepsFromTheLast) {
    const std::string ref = resource("overlap", test::squareModel(names(4)));
    // Frame 1 lies in both; frame 3 in neither.
    const MD2Anim anims[] = {MD2Anim(0, 2, 10, true), MD2Anim(1, 1, 10, false)};
    // Frame 1 gets 3 steps from the second animation but blends toward frame 2, as the first one
    // says; the second, being one frame long, would blend it toward itself.
    const int steps[] = {2, 3};
    test::BufferRecorder recorder;
    const auto model = MD2Loader::loadInterpolated(ref, anims, steps, recorder.source());
    EXPECT_EQ(model->getSteps(0), 2);
    EXPECT_EQ(model->getSteps(1), 3);
    EXPECT_EQ(model->getSteps(2), 2);
    EXPECT_EQ(model->getSteps(3), 0);
    // 2 + 3 + 2 + 0 poses. Frame 0 fills buffers 0 and 1, so buffer 3 is the second pose of frame
    // 1.
    EXPECT_EQ(recorder.plain().size(), 7U);
    EXPECT_THROW(model->renderFrame(3, 0), std::runtime_error);
    // Frame 1's second pose is a third of the way to frame 2 (x 1 to 2).
    const auto& third = recorder.plain().at(3)->sets().at(0);
    // Point 2 is the square's corner at the frame's own x offset, so its x moves from 1 to 2 with
    // no side length added.
    EXPECT_NEAR(third[2].vert.x, 1.0F + 1.0F / 3.0F, 1e-6F);
}

TEST(MD2InterpolatedModel, OppositeNormalsMeetAtZeroHalfWay) {
    MD2File file = test::squareModel(names(2));
    for (auto& v : file.frames[0].vertices) {
        v.normal = static_cast<std::uint8_t>(row(0, 0, 1));
    }
    for (auto& v : file.frames[1].vertices) {
        v.normal = static_cast<std::uint8_t>(row(0, 0, -1));
    }
    const MD2Anim anims[] = {MD2Anim(0, 1, 10, true)};
    const int steps[] = {2};
    test::BufferRecorder recorder;
    const auto model =
        MD2Loader::loadInterpolated(resource("opposite", file), anims, steps, recorder.source());
    // Buffer 1 is the half-way pose, where 0.5 * 1 + 0.5 * -1 is 0. The blended normal is not
    // brought back to unit length, which for a zero vector would mean dividing by zero.
    for (const auto& point : recorder.plain().at(1)->sets().at(0)) {
        EXPECT_EQ(point.norm, Tuple3(0, 0, 0));
    }
}

TEST(MD2InterpolatedModel, RefusesAnimationsTheFileOrTheStepsCannotServe) {
    const std::string thirty = resource("thirty", test::squareModel(names(30)));
    const int one[] = {1};
    test::BufferRecorder recorder;
    try {
        // The span views the single shared animation as a list of one. The file's frames are 0 to
        // 29, and STAND continues past them.
        MD2Loader::loadInterpolated(thirty, std::span(&MD2Anim::STAND, 1), one, recorder.source());
        ADD_FAILURE() << "frame 29 blended toward a frame the file lacks";
    } catch (const util::IoError& failure) {
        EXPECT_STREQ(failure.what(),
                     "Unable to load test/md2/thirty.md2: frame 29 blends toward frame 30 of 30");
    }
    // Without steps no pose is built, so nothing blends past the end.
    const int none[] = {0};
    EXPECT_NO_THROW(MD2Loader::loadInterpolated(thirty, std::span(&MD2Anim::STAND, 1), none,
                                                recorder.source()));

    // Both animations lie inside the 30 frames, so only the step counts can cause the refusal. A
    // list that is too short or holds a negative count raises invalid_argument, while a file
    // lacking frames raises IoError.
    const MD2Anim two[] = {MD2Anim(0, 3, 10, true), MD2Anim(4, 5, 10, true)};
    EXPECT_THROW(MD2Loader::loadInterpolated(thirty, two, one, recorder.source()),
                 std::invalid_argument)
        << "no step count for the second animation";
    const int negative[] = {1, -1};
    EXPECT_THROW(MD2Loader::loadInterpolated(thirty, two, negative, recorder.source()),
                 std::invalid_argument);
}

}  // namespace
}  // namespace lumenfell::render
