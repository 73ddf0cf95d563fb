/*
 * Stands in for real triangle buffers so that a test can inspect what a model builds and draws. A
 * model asks the functions from source() for buffers; the recorder keeps a raw pointer to each one
 * while the caller owns it. Every buffer passes its calls through its own SetProtocol and then
 * stores points or indexes in memory. Draws from both kinds go into one log held by the recorder,
 * in call order. The pointers from plain() and indexed() are valid only while the model keeps
 * those buffers alive.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "render/buffer/BufferFactory.h"
#include "render/buffer/SetProtocol.h"

namespace lumenfell::test {

// One point as a buffer received it.
struct RecordedPoint {
    render::Tuple3 vert;
    render::Tuple3 norm;
    render::Tuple2 tex;
};

// Static storage keeps this alive for the buffers even if a SetProtocol holds just a reference to
// it.
inline const render::ProtocolMessages kRecordingMessages{};

// Buffers that keep what a model gives them, for tests without a GL context. They follow
// the real calling protocol, so a model that breaks it fails the test; each draw is written
// to the recorder's log as "<buffer number>:<set>". The recorder must outlive the model.
class BufferRecorder {
public:
    class Plain final : public render::TriangleBuffer {
    public:
        Plain(BufferRecorder& recorder, int number) : recorder_(recorder), number_(number) {}

        // Does nothing, so normals are still recorded exactly as the model passes them.
        void disableNormals() override {}
        int startSet() override {
            const int set = protocol_.startSet();
            sets_.emplace_back();
            return set;
        }
        void addPoint(const render::Tuple3& vert, const render::Tuple3& norm,
                      const render::Tuple2& tex) override {
            // Must run before the store: back() on an empty vector is undefined, so a point given
            // before any set has to be stopped here.
            protocol_.checkPoint(true, 0);
            sets_.back().push_back({vert, norm, tex});
        }
        void endSet() override { protocol_.endSet(); }
        void commit() override { protocol_.commit(); }
        void render(int set) const override {
            protocol_.checkRender(set);
            // A const method can still write here because the log belongs to the recorder, reached
            // through a reference.
            recorder_.draws_.push_back(std::to_string(number_) + ":" + std::to_string(set));
        }
        // The recorded sets are kept, so a test can still read them after release.
        void release() override { protocol_.release(); }

        bool committed() const { return protocol_.committed(); }
        // Each set's points, three per triangle.
        const std::vector<std::vector<RecordedPoint>>& sets() const { return sets_; }

    private:
        render::SetProtocol protocol_{kRecordingMessages};
        BufferRecorder& recorder_;
        int number_;
        std::vector<std::vector<RecordedPoint>> sets_;
    };

    class Indexed final : public render::IndexedTriangleBuffer {
    public:
        Indexed(BufferRecorder& recorder, int number) : recorder_(recorder), number_(number) {}

        int startSet() override {
            const int set = protocol_.startSet();
            sets_.emplace_back();
            return set;
        }
        void addPoint(const render::Tuple3& vert, const render::Tuple3& norm,
                      const render::Tuple2& tex) override {
            // Points go into one pool shared by all sets, so adding one leaves sets_ untouched.
            protocol_.checkPoint(false, pool_.size());
            pool_.push_back({vert, norm, tex});
        }
        void addPointIndex(int index) override {
            // The size passed is that of the pool so far, so a point has to be added before an
            // index names it.
            protocol_.checkIndex(index, static_cast<long long>(pool_.size()));
            sets_.back().push_back(index);
        }
        void endSet() override { protocol_.endSet(); }
        void commit() override { protocol_.commit(); }
        void render(int set) const override {
            protocol_.checkRender(set);
            recorder_.draws_.push_back(std::to_string(number_) + ":" + std::to_string(set));
        }
        void release() override { protocol_.release(); }

        bool committed() const { return protocol_.committed(); }
        const std::vector<RecordedPoint>& pool() const { return pool_; }
        const std::vector<std::vector<int>>& sets() const { return sets_; }
        // A set's triangles as points, three per triangle, as a plain buffer holds them.
        std::vector<RecordedPoint> corners(int set) const {
            // Expands indexes into points: with indexes 0, 1, 2, 2, 1, 3 over a pool of four, the
            // result has six points, two of them repeated. A negative or too large set or index
            // makes at() throw std::out_of_range.
            std::vector<RecordedPoint> out;
            for (const int index : sets_.at(static_cast<std::size_t>(set))) {
                out.push_back(pool_.at(static_cast<std::size_t>(index)));
            }
            return out;
        }
        int setCount() const { return static_cast<int>(sets_.size()); }

    private:
        render::SetProtocol protocol_{kRecordingMessages};
        BufferRecorder& recorder_;
        int number_;
        std::vector<RecordedPoint> pool_;
        std::vector<std::vector<int>> sets_;
    };

    render::BufferSource source() {
        render::BufferSource source;
        // Captures this, so the recorder must stay at the same address while the source is in use.
        source.triangles = [this]() -> std::unique_ptr<render::TriangleBuffer> {
            // The size before the push becomes the number, so buffer 0 is plain()[0].
            auto buffer = std::make_unique<Plain>(*this, static_cast<int>(plain_.size()));
            plain_.push_back(buffer.get());
            return buffer;
        };
        source.indexed = [this]() -> std::unique_ptr<render::IndexedTriangleBuffer> {
            // Indexed buffers are numbered separately from plain ones, so "0:1" in the log can
            // come from either kind.
            auto buffer = std::make_unique<Indexed>(*this, static_cast<int>(indexed_.size()));
            indexed_.push_back(buffer.get());
            return buffer;
        };
        return source;
    }

    // The buffers made so far, in the order the model asked for them.
    const std::vector<Plain*>& plain() const { return plain_; }
    const std::vector<Indexed*>& indexed() const { return indexed_; }
    // Returned by mutable reference, so a test can clear the log between draws.
    std::vector<std::string>& draws() { return draws_; }

private:
    std::vector<Plain*> plain_;
    std::vector<Indexed*> indexed_;
    std::vector<std::string> draws_;
};

}  // namespace lumenfell::test
