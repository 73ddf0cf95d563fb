#pragma once

#include "render/util/Tuple2.h"

namespace lumenfell::marbolix {

// The outcome of one collision test. Whoever runs tests owns one and lets every
// test overwrite it.
class CollisionResult {
public:
    CollisionResult() = default;

    // No contact; the normal keeps its last value.
    void missed() {
        collides_ = false;
        penDepth_ = -1.0F;
    }
    // A contact with the normal (nx, ny) made unit length and the depth.
    void hit(float nx, float ny, float depth);

    float getPenDepth() const { return penDepth_; }
    bool collided() const { return collides_; }
    // The held normal; the next hit changes it in place.
    const render::Tuple2& getNormal() const { return normal_; }

private:
    bool collides_ = false;
    render::Tuple2 normal_;
    float penDepth_ = -1.0F;
};

}  // namespace lumenfell::marbolix
