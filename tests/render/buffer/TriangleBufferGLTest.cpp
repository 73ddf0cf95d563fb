/*
 * Builds one three-set shape, feeds it through six triangle buffer kinds, and holds them to the
 * same pixels, the same call protocol and the same tidy GL state. The two fill() overloads carry
 * the shape into a plain or an indexed buffer by startSet(), points, endSet() and a final
 * commit(), after which sets are rendered by number. Pictures come from a BufferScene and are
 * compared with those of ListTriangleBuffer. Other tests cover refused calls, set offsets, normals
 * switched off midway, a failed list allocation, and a context without buffer objects, which needs
 * a process of its own.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/buffer/BufferScene.h"
#include "render/buffer/RecordingBuffers.h"
#include "render/buffer/array/ARBIndexedTriangleBuffer.h"
#include "render/buffer/array/ARBTriangleBuffer.h"
#include "render/buffer/array/VAIndexedTriangleBuffer.h"
#include "render/buffer/array/VATriangleBuffer.h"
#include "render/buffer/list/ListIndexedTriangleBuffer.h"
#include "render/buffer/list/ListTriangleBuffer.h"
#include "support/GLContext.h"
#include "support/TempDir.h"

namespace lumenfell::render {
namespace {

using test::BufferScene;
using test::RecordedPoint;

// The factory gives a new buffer on each call, which the tests need because commit() works once
// per buffer.
struct PlainKind {
    const char* name;
    std::function<std::unique_ptr<TriangleBuffer>()> make;
};
struct IndexedKind {
    const char* name;
    std::function<std::unique_ptr<IndexedTriangleBuffer>()> make;
};

// The order matters: the refusal test uses one k for this table, for kIndexedKinds and for the
// messages of each case. The first entry also supplies the reference pictures that the later kinds
// are compared with.
const PlainKind kPlainKinds[] = {
    {"ListTriangleBuffer", [] { return std::make_unique<ListTriangleBuffer>(); }},
    {"VATriangleBuffer", [] { return std::make_unique<VATriangleBuffer>(); }},
    {"ARBTriangleBuffer", [] { return std::make_unique<ARBTriangleBuffer>(); }},
};
const IndexedKind kIndexedKinds[] = {
    {"ListIndexedTriangleBuffer", [] { return std::make_unique<ListIndexedTriangleBuffer>(); }},
    {"VAIndexedTriangleBuffer", [] { return std::make_unique<VAIndexedTriangleBuffer>(); }},
    {"ARBIndexedTriangleBuffer", [] { return std::make_unique<ARBIndexedTriangleBuffer>(); }},
};

// Three sets over one pool of points: a lit, textured hexagon fan; a quad that shares two
// of the fan's corners; and an empty set. Each set adds its own new points first.
struct Shape {
    // Point numbers run on from set to set: the fan adds points 0 to 6, and the quad adds 7 and 8.
    std::vector<std::vector<RecordedPoint>> newPoints;
    // Three entries per triangle, counted over the whole pool, so a set may name points of an
    // earlier set. The outer length must match that of newPoints, since the indexed fill() walks
    // both by the same set number.
    std::vector<std::vector<int>> indices;

    // Joining the sets in order gives each point the same number that an indexed buffer gives it
    // by order of addition.
    std::vector<RecordedPoint> pool() const {
        std::vector<RecordedPoint> all;
        for (const auto& points : newPoints) {
            all.insert(all.end(), points.begin(), points.end());
        }
        return all;
    }
};

Shape shape() {
    Shape s;
    // Point 0 is the centre of the fan, and the six rim corners follow as 1 to 6.
    std::vector<RecordedPoint> fan{{{-0.6F, 0, 0}, {0, 0, 1}, {0.5F, 0.5F}}};
    for (int k = 0; k < 6; ++k) {
        // Steps of 60 degrees: k = 1 gives about 1.047 radians.
        const float a = static_cast<float>(k) * 3.14159265F / 3.0F;
        // The normal has length 1, as 0.8 squared plus 0.6 squared is 1. It leans outwards, so it
        // differs from corner to corner and a mixed-up normal can alter the lighting.
        Tuple3 normal(std::cos(a) * 0.8F, std::sin(a) * 0.8F, 0.6F);
        // For k = 0 the corner is (0.6, 0) with texture coordinates (1, 0.5).
        fan.push_back({{-0.6F + 1.2F * std::cos(a), 1.2F * std::sin(a), 0},
                       normal,
                       {0.5F + 0.5F * std::cos(a), 0.5F + 0.5F * std::sin(a)}});
    }
    s.newPoints.push_back(fan);
    s.indices.push_back({});
    for (int k = 0; k < 6; ++k) {
        // The remainder closes the fan: k = 5 gives the triangle 0, 6, 1.
        s.indices[0].insert(s.indices[0].end(), {0, 1 + k, 1 + (k + 1) % 6});
    }
    // Corners 1 and 2 of the fan, and two new ones to their right.
    s.newPoints.push_back({{{1.8F, -0.2F, 0}, {0.3F, 0, 0.95F}, {1, 0}},
                           {{1.2F, 1.6F, 0}, {0, -0.5F, 0.8F}, {1, 1}}});
    // Two triangles, 1-7-8 and 1-8-2, that share the diagonal from 1 to 8. Points 1 and 2 were
    // added in set 0, so this set proves that indices reach back across sets.
    s.indices.push_back({1, 7, 8, 1, 8, 2});
    // The empty set gets an entry in both vectors to keep their lengths equal.
    s.newPoints.emplace_back();
    s.indices.emplace_back();
    return s;
}

// A plain buffer takes no indices, so each one is looked up in the pool and its point is sent
// again: the fan's 7 points become 18 addPoint() calls.
void fill(TriangleBuffer& buffer, const Shape& s) {
    const auto pool = s.pool();
    for (std::size_t set = 0; set < s.indices.size(); ++set) {
        EXPECT_EQ(buffer.startSet(), static_cast<int>(set));
        for (const int index : s.indices[set]) {
            const RecordedPoint& p = pool[static_cast<std::size_t>(index)];
            buffer.addPoint(p.vert, p.norm, p.tex);
        }
        buffer.endSet();
    }
    buffer.commit();
}

// A set's points go in before its indices because an index may only name a point already added.
// The indices are passed on unchanged, without a per-set base.
void fill(IndexedTriangleBuffer& buffer, const Shape& s) {
    for (std::size_t set = 0; set < s.indices.size(); ++set) {
        EXPECT_EQ(buffer.startSet(), static_cast<int>(set));
        for (const RecordedPoint& p : s.newPoints[set]) {
            buffer.addPoint(p.vert, p.norm, p.tex);
        }
        for (const int index : s.indices[set]) {
            buffer.addPointIndex(index);
        }
        buffer.endSet();
    }
    buffer.commit();
}

// Vertex arrays and the buffer binding are context-wide, so anything left on would reach the next
// buffer's drawing. With a buffer object still bound, for example, later array pointers would be
// read as offsets into it.
void expectClientStateClear(const std::string& what) {
    for (const GLenum array : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_TEXTURE_COORD_ARRAY}) {
        EXPECT_FALSE(glIsEnabled(array)) << what << ": array " << array << " left on";
    }
    // Starting from -1 makes the check fail if the query writes nothing.
    GLint bound = -1;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0) << what << ": a buffer object left bound";
}

class TriangleBufferGL : public ::testing::Test {
protected:
    void SetUp() override { test::GLContext::get(); }
};

// Each kind is filled with the same shape and must give the same picture for every set, so the
// kinds can stand in for one another.
TEST_F(TriangleBufferGL, EveryKindDrawsTheSamePicture) {
    const BufferScene scene;
    const Shape s = shape();
    std::vector<std::vector<std::uint8_t>> reference;
    const auto check = [&](const char* name, const RenderableBuffer& buffer) {
        expectClientStateClear(std::string(name) + " after commit");
        for (int set = 0; set < 3; ++set) {
            const auto pixels = scene.picture([&] { buffer.render(set); });
            expectClientStateClear(std::string(name) + " after render");
            // The first kind checked finds the list too short for sets 0, 1 and 2 and stores its
            // pictures; by the next kind the size is 3 and each set is compared instead.
            if (reference.size() <= static_cast<std::size_t>(set)) {
                reference.push_back(pixels);
                continue;
            }
            EXPECT_EQ(BufferScene::differences(pixels, reference[static_cast<std::size_t>(set)]),
                      0U)
                << name << ", set " << set;
        }
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << name;
    };
    for (const PlainKind& kind : kPlainKinds) {
        auto buffer = kind.make();
        fill(*buffer, s);
        check(kind.name, *buffer);
    }
    for (const IndexedKind& kind : kIndexedKinds) {
        auto buffer = kind.make();
        fill(*buffer, s);
        check(kind.name, *buffer);
    }
    // The lines below index up to reference[2], so the test must stop here if a picture is
    // lacking.
    ASSERT_EQ(reference.size(), 3U);
    // Six buffers that all drew nothing would agree as well. These bounds show that sets 0 and 1
    // leave plenty of ink and differ from each other.
    EXPECT_GT(BufferScene::ink(reference[0]), 20000U);
    EXPECT_GT(BufferScene::ink(reference[1]), 20000U);
    EXPECT_GT(BufferScene::differences(reference[0], reference[1]), 20000U);
    EXPECT_EQ(BufferScene::ink(reference[2]), 0U) << "an empty set draws nothing";

    // Draws both visible sets into one picture for the saved screenshot.
    ListTriangleBuffer both;
    fill(both, s);
    test::GLContext::get().makeCurrent();
    scene.picture([&] {
        both.render(0);
        both.render(1);
    });
    test::GLContext::get().saveScreenshot((test::artifactDir() / "triangle-buffers.png").string());
}

// An indexed buffer must keep the values a point had at addPoint(), even though the indices that
// use it arrive later.
TEST_F(TriangleBufferGL, ChangesMadeToPointsAfterTheyAreAddedChangeNothing) {
    const BufferScene scene;
    const Shape s = shape();
    ListTriangleBuffer reference;
    fill(reference, s);
    const auto want = scene.picture([&] { reference.render(0); });
    for (const IndexedKind& kind : kIndexedKinds) {
        auto buffer = kind.make();
        buffer->startSet();
        // A copy, so that the changes below leave the shape itself alone for the next kind.
        std::vector<RecordedPoint> points = s.newPoints[0];
        for (RecordedPoint& p : points) {
            buffer->addPoint(p.vert, p.norm, p.tex);
            // The change comes before any index is added. A buffer that held on to the caller's
            // objects would draw a shrunken fan and differ from the reference.
            p.vert.scale(0.5F);
            p.tex.x = 0;
        }
        for (const int index : s.indices[0]) {
            buffer->addPointIndex(index);
        }
        buffer->endSet();
        buffer->commit();
        EXPECT_EQ(BufferScene::differences(scene.picture([&] { buffer->render(0); }), want), 0U)
            << kind.name;
    }
}

// Every kind refuses calls out of the protocol before changing anything, with its own
// wording where callers know one.
TEST_F(TriangleBufferGL, RefusedCallsGiveTheirMessagesAndChangeNothing) {
    const BufferScene scene;
    const Shape s = shape();
    const Tuple3 at(0, 0, 0);
    const Tuple3 up(0, 0, 1);
    const Tuple2 st(0, 0);
    // An empty plain function marks a call that only indexed buffers have, such as
    // addPointIndex(); the loops then skip the plain half and its empty message list.
    struct Case {
        const char* what;
        std::function<void(TriangleBuffer&)> plain;
        std::function<void(IndexedTriangleBuffer&)> indexed;
        // The message per kind, in the order List, VA, ARB (plain or indexed).
        std::vector<std::string> plainMessages;
        std::vector<std::string> indexedMessages;
    };
    // Repeats one message for all three kinds.
    const auto same = [](const std::string& m) { return std::vector<std::string>(3, m); };
    // Except for the first case, each call runs on a buffer that fill() has already committed with
    // three sets, so 3 is the first set number out of range.
    const Case cases[] = {
        {"render before commit",
         [&](TriangleBuffer& b) {
             // A finished set 0 exists, so the lacking commit() is the only reason left to refuse
             // the render.
             b.startSet();
             b.endSet();
             b.render(0);
         },
         [&](IndexedTriangleBuffer& b) {
             b.startSet();
             b.endSet();
             b.render(0);
         },
         same("Attempt to render buffer before commit()"),
         {"Attempt to render buffer before commit()", "Attempt to render buffer before commit()",
          "Attempt to render before commit()"}},
        {"commit twice", [&](TriangleBuffer& b) { b.commit(); },
         [&](IndexedTriangleBuffer& b) { b.commit(); }, same("commit() should only be called once"),
         same("commit() should only be called once")},
        {"start a set after commit", [&](TriangleBuffer& b) { b.startSet(); },
         [&](IndexedTriangleBuffer& b) { b.startSet(); },
         same("Attempt to start set after buffer commit()"),
         same("Attempt to start set after buffer commit()")},
        {"add a point after commit",
         [&](TriangleBuffer& b) { b.addPoint(at, up, st); },
         [&](IndexedTriangleBuffer& b) { b.addPoint(at, up, st); },
         same("Attempt to addPoint() after buffer commit()"),
         {"Attempt to add point after commit", "Attempt to addPoint() after buffer commit()",
          "Attempt to addPoint() after buffer commit()"}},
        {"add a point index after commit",
         nullptr,
         [&](IndexedTriangleBuffer& b) { b.addPointIndex(0); },
         {},
         same("Attempt to add point index after commit")},
        {"end a set after commit", [&](TriangleBuffer& b) { b.endSet(); },
         [&](IndexedTriangleBuffer& b) { b.endSet(); },
         same("Attempt to end set after buffer commit()"),
         same("Attempt to end set after buffer commit()")},
        {"render a set past the last", [&](TriangleBuffer& b) { b.render(3); },
         [&](IndexedTriangleBuffer& b) { b.render(3); }, same("Attempt to render undefined set: 3"),
         same("Attempt to render undefined set: 3")},
        {"render a negative set", [&](TriangleBuffer& b) { b.render(-1); },
         [&](IndexedTriangleBuffer& b) { b.render(-1); },
         same("Attempt to render undefined set: -1"), same("Attempt to render undefined set: -1")},
        {"render after release",
         [&](TriangleBuffer& b) {
             b.release();
             b.release();
             b.render(0);
         },
         [&](IndexedTriangleBuffer& b) {
             b.release();
             b.release();
             b.render(0);
         },
         same("Attempt to use buffer after release()"),
         same("Attempt to use buffer after release()")},
    };
    // Calls on a buffer being built, which must go on building correctly afterwards.
    const Case building[] = {
        {"start a set while one is open", [&](TriangleBuffer& b) { b.startSet(); },
         [&](IndexedTriangleBuffer& b) { b.startSet(); },
         same("Attempting to start a set while one is already started"),
         same("Attempting to start a set while one is already started")},
        // The buffer-object kind tests for finished sets first.
        {"commit while the first set is open",
         [&](TriangleBuffer& b) { b.commit(); },
         [&](IndexedTriangleBuffer& b) { b.commit(); },
         same("commit() attempted in mid-set definition, remember to call endSet()"),
         {"commit() attempted in mid-set definition, remember to call endSet()",
          "commit() attempted in mid-set definition, remember to call endSet()",
          "commit() attempted with no frames"}},
        {"name the next point before it is added",
         nullptr,
         [&](IndexedTriangleBuffer& b) { b.addPointIndex(7); },
         {},
         {"Attempt to use undefined vertx index: 7", "Attempt to use undefined vertex: 7",
          "Attempt to use undefined vertex: 7"}},
        {"name a negative point",
         nullptr,
         [&](IndexedTriangleBuffer& b) { b.addPointIndex(-1); },
         {},
         {"Attempt to use undefined vertx index: -1", "Attempt to use undefined vertex: -1",
          "Attempt to use undefined vertex: -1"}},
    };
    // Only std::runtime_error counts as a refusal; another exception type passes through and fails
    // the test. The message is compared as text, since one side is a std::string.
    const auto expectRefusal = [](const std::function<void()>& call, const std::string& message,
                                  const std::string& what) {
        try {
            call();
            ADD_FAILURE() << what << ": accepted";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(failure.what(), message) << what;
        }
    };

    ListTriangleBuffer reference;
    fill(reference, s);
    const auto want = scene.picture([&] { reference.render(0); });
    // k selects the kind in both tables and its wording in the message lists.
    for (std::size_t k = 0; k < 3; ++k) {
        for (const Case& c : cases) {
            const std::string where = std::string(c.what) + ", ";
            if (c.plain) {
                // Each case starts with a new buffer, because a call such as release() would spoil
                // it for the next one.
                auto buffer = kPlainKinds[k].make();
                // This case opens its own set and must meet an uncommitted buffer, so it is not
                // filled.
                if (std::string(c.what) != "render before commit") {
                    fill(*buffer, s);
                }
                expectRefusal([&] { c.plain(*buffer); }, c.plainMessages[k],
                              where + kPlainKinds[k].name);
            }
            auto buffer = kIndexedKinds[k].make();
            if (std::string(c.what) != "render before commit") {
                fill(*buffer, s);
            }
            expectRefusal([&] { c.indexed(*buffer); }, c.indexedMessages[k],
                          where + kIndexedKinds[k].name);
            // Being refused is not enough here: the second commit() must also leave the drawing of
            // the first one intact.
            if (std::string(c.what) == "commit twice") {
                EXPECT_EQ(BufferScene::differences(scene.picture([&] { buffer->render(0); }), want),
                          0U)
                    << "the first commit still draws, " << kIndexedKinds[k].name;
            }
        }
        // The refused call lands in the middle of set 0 (for the index cases, after its
        // seventh point); the buffer then draws as if it had not been made.
        for (const Case& c : building) {
            const std::string where = std::string(c.what) + ", ";
            const auto pool = s.pool();
            if (c.plain) {
                auto buffer = kPlainKinds[k].make();
                buffer->startSet();
                for (std::size_t i = 0; i < s.indices[0].size(); ++i) {
                    // Three corners are in, so the refused call falls between the first and second
                    // triangles of the fan. A lost or doubled corner would shift every later
                    // triangle and show in the picture.
                    if (i == 3) {
                        expectRefusal([&] { c.plain(*buffer); }, c.plainMessages[k],
                                      where + kPlainKinds[k].name);
                    }
                    const RecordedPoint& p = pool[static_cast<std::size_t>(s.indices[0][i])];
                    buffer->addPoint(p.vert, p.norm, p.tex);
                }
                buffer->endSet();
                buffer->commit();
                EXPECT_EQ(BufferScene::differences(scene.picture([&] { buffer->render(0); }), want),
                          0U)
                    << where << kPlainKinds[k].name;
            }
            auto buffer = kIndexedKinds[k].make();
            buffer->startSet();
            for (const RecordedPoint& p : s.newPoints[0]) {
                buffer->addPoint(p.vert, p.norm, p.tex);
            }
            for (std::size_t i = 0; i < s.indices[0].size(); ++i) {
                // By now the set has points 0 to 6 and one triangle of indices, so index 7 is
                // exactly one past the last point.
                if (i == 3) {
                    expectRefusal([&] { c.indexed(*buffer); }, c.indexedMessages[k],
                                  where + kIndexedKinds[k].name);
                }
                buffer->addPointIndex(s.indices[0][i]);
            }
            buffer->endSet();
            buffer->commit();
            EXPECT_EQ(BufferScene::differences(scene.picture([&] { buffer->render(0); }), want), 0U)
                << where << kIndexedKinds[k].name;
        }
    }

    // Only the buffer-object kind of indexed buffer refuses a commit without sets.
    expectRefusal([] { ARBIndexedTriangleBuffer().commit(); }, "commit() attempted with no frames",
                  "an empty ARBIndexedTriangleBuffer");
    expectRefusal(
        [] {
            ARBIndexedTriangleBuffer open;
            open.startSet();
            open.commit();
        },
        "commit() attempted with no frames", "an ARBIndexedTriangleBuffer with only an open set");
    // With one finished set behind it, each indexed kind, buffer objects included, reports the
    // open set itself.
    for (const IndexedKind& kind : kIndexedKinds) {
        auto buffer = kind.make();
        buffer->startSet();
        buffer->endSet();
        buffer->startSet();
        expectRefusal([&] { buffer->commit(); },
                      "commit() attempted in mid-set definition, remember to call endSet()",
                      std::string(kind.name) + " in its second set");
    }
    // The accepted side of the index limit: four points are numbered 0 to 3, so 3 must pass. The
    // set is never committed, so a lone index is enough.
    for (const IndexedKind& kind : kIndexedKinds) {
        auto buffer = kind.make();
        buffer->startSet();
        for (int i = 0; i < 4; ++i) {
            buffer->addPoint(at, up, st);
        }
        EXPECT_NO_THROW(buffer->addPointIndex(3)) << kind.name << ": the last point";
        buffer->endSet();
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Offsets are running totals with the overall count at the end: sets of 3, 0 and 6 points give 0,
// 3, 3, 9. Set i covers the points from offset i up to offset i + 1, so an empty set repeats its
// offset.
TEST_F(TriangleBufferGL, BufferObjectSetsAreRunsOfPoints) {
    ARBTriangleBuffer buffer;
    const Tuple3 at(0, 0, 0);
    const Tuple2 st(0, 0);
    for (const int points : {3, 0, 6}) {
        buffer.startSet();
        for (int i = 0; i < points; ++i) {
            // Only the number of points matters here, so one tuple serves as both position and
            // normal.
            buffer.addPoint(at, at, st);
        }
        buffer.endSet();
    }
    buffer.commit();
    EXPECT_EQ(buffer.getOffsets(), (std::vector<int>{0, 3, 3, 9}));
    // Set 1 runs from 3 to 3. Drawing nothing must still leave arrays and binding as clear as a
    // normal render does.
    buffer.render(1);
    expectClientStateClear("an empty set");
}

// Sets built before disableNormals() keep their own normals; a set built after it is lit by
// whatever normal is current when it is rendered.
TEST_F(TriangleBufferGL, CornersOfAListAfterDisableNormalsTakeTheCurrentNormal) {
    const BufferScene scene;
    // Without a texture, the brightness read below depends on the lighting alone.
    glDisable(GL_TEXTURE_2D);
    ListTriangleBuffer buffer;
    const Tuple2 st(0, 0);
    // A unit square from x to x + 1 and from 0 to 1 in y, made of two triangles along the
    // diagonal, with normals facing +z.
    const auto square = [&](float x) {
        buffer.startSet();
        for (const auto& [px, py] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
            buffer.addPoint(Tuple3(x + static_cast<float>(px), static_cast<float>(py), 0),
                            Tuple3(0, 0, 1), st);
        }
        buffer.endSet();
    };
    square(-1.5F);
    // Called between the sets, so set 0 on the left carries normals and set 1 on the right does
    // not.
    buffer.disableNormals();
    square(0.5F);
    buffer.commit();
    // Maps x from -2..2 to a column: -1 falls at a quarter of the width and 1 at three quarters,
    // the centres of the two squares. The row is (0.5 + 2) / 4 of the width, their middle height,
    // which relies on a square picture. Each pixel has four bytes, and the first is returned.
    const auto brightness = [&](const std::vector<std::uint8_t>& pixels, float x) {
        const int width = test::GLContext::get().width();
        const int column = static_cast<int>((x + 2) / 4 * static_cast<float>(width));
        const int row = static_cast<int>(2.5F / 4 * static_cast<float>(width));
        return pixels[static_cast<std::size_t>((row * width + column) * 4)];
    };
    for (const float facing : {1.0F, -1.0F}) {
        const auto pixels = scene.picture([&] {
            // Set 1 goes first, with its normal set just before it, because set 0 would leave its
            // own normal current. The normal is set again before set 0 to show that set 0 ignores
            // it: the left square stays bright even when facing is -1.
            glNormal3f(0, 0, facing);
            buffer.render(1);
            glNormal3f(0, 0, facing);
            buffer.render(0);
        });
        EXPECT_GT(brightness(pixels, -1.0F), 200) << "its own normal faces the light";
        if (facing > 0) {
            EXPECT_GT(brightness(pixels, 1.0F), 200) << "the current normal faces the light";
        } else {
            EXPECT_LT(brightness(pixels, 1.0F), 40) << "the current normal faces away";
        }
    }
}

// GL makes no list between glBegin and glEnd: glGenLists answers 0 there. The list kinds
// refuse to start a set then, rather than compile into list 0, and are left as they were:
// filled afterwards, each numbers its sets from 0 and draws what a fresh buffer draws.
TEST_F(TriangleBufferGL, TheListKindsRefuseASetWhenGLMakesNoList) {
    const BufferScene scene;
    const Shape s = shape();
    ListTriangleBuffer reference;
    fill(reference, s);
    std::vector<std::vector<std::uint8_t>> want;
    // Set 2 is empty and would show nothing, so two sets suffice.
    for (int set = 0; set < 2; ++set) {
        want.push_back(scene.picture([&] { reference.render(set); }));
    }
    const auto refuseInsideBegin = [](const char* name, const std::function<void()>& startSet) {
        glBegin(GL_TRIANGLES);
        try {
            startSet();
            ADD_FAILURE() << name << ": a set started without a list";
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), "No display list could be made") << name;
        }
        // The block must be closed before glGetError(), which is itself an error between glBegin
        // and glEnd.
        glEnd();
        // The refused glGenLists leaves one GL_INVALID_OPERATION behind. Reading it clears it, and
        // the second read shows that nothing else went wrong.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_INVALID_OPERATION)) << name;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << name;
    };
    ListTriangleBuffer plain;
    refuseInsideBegin("ListTriangleBuffer", [&] { plain.startSet(); });
    // fill() expects its first startSet() to return 0, so this also proves that the refused set
    // used up no number.
    fill(plain, s);
    ListIndexedTriangleBuffer indexed;
    refuseInsideBegin("ListIndexedTriangleBuffer", [&] { indexed.startSet(); });
    fill(indexed, s);
    for (int set = 0; set < 2; ++set) {
        EXPECT_EQ(BufferScene::differences(scene.picture([&] { plain.render(set); }),
                                           want[static_cast<std::size_t>(set)]),
                  0U)
            << "ListTriangleBuffer, set " << set;
        EXPECT_EQ(BufferScene::differences(scene.picture([&] { indexed.render(set); }),
                                           want[static_cast<std::size_t>(set)]),
                  0U)
            << "ListIndexedTriangleBuffer, set " << set;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// In a fresh process whose context offers no buffer objects: the buffer-object kinds refuse
// to commit rather than call what the driver lacks; exits 0 when both did with the message.
[[noreturn]] void commitWithoutTheExtension() {
    // Must come before the context is made, since Mesa applies the override when it sets up the
    // extension list.
    setenv("MESA_EXTENSION_OVERRIDE", "-GL_ARB_vertex_buffer_object", 1);
    test::GLContext::get();
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // The space after the name keeps longer names, such as one ending in _rgb32, from matching.
    // Exit code 2 tells an override without effect apart from a kind that failed to refuse, which
    // gives 1.
    if (extensions == nullptr ||
        std::string(extensions).find("GL_ARB_vertex_buffer_object ") != std::string::npos) {
        std::exit(2);
    }
    const std::string message =
        "Buffer objects need GL_ARB_vertex_buffer_object, which this OpenGL context does not "
        "offer";
    int refused = 0;
    const Shape s = shape();
    ARBTriangleBuffer plain;
    ARBIndexedTriangleBuffer indexed;
    try {
        // Building the sets needs no buffer objects; the refusal is expected from the commit()
        // that ends fill().
        fill(plain, s);
    } catch (const std::runtime_error& failure) {
        // A refusal with other wording is not counted, so the exit code becomes 1.
        refused += failure.what() == message ? 1 : 0;
    }
    try {
        fill(indexed, s);
    } catch (const std::runtime_error& failure) {
        refused += failure.what() == message ? 1 : 0;
    }
    std::exit(refused == 2 && glGetError() == GL_NO_ERROR ? 0 : 1);
}

// The "threadsafe" style runs the test binary anew for the child, which therefore inherits no
// context from earlier tests. The TriangleBufferGL fixture is not used because its SetUp() would
// make the child's context before the override is set.
TEST(TriangleBufferGLWithoutBufferObjects, TheBufferObjectKindsRefuseToCommit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(commitWithoutTheExtension(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lumenfell::render
