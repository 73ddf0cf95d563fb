#pragma once

#include <string>

#include "render/util/Tuple3.h"

namespace lumenfell::render {

// An axis-aligned box grown point by point, then turned into a centre and half
// extents by rationalise().
class Bounds {
public:
    Bounds() = default;
    // Copies the other's corners and centre; the copy counts as holding points even
    // when the other had none, so its next add extends the corners.
    Bounds(const Bounds& other);
    Bounds& operator=(const Bounds& other) = default;

    // "[upper-lower]".
    std::string toString() const;

    // Turns the corners into half extents about the centre; returns the centre.
    Tuple3& rationalise();
    void add(const Tuple3& p);
    void add(float x, float y, float z) { add(Tuple3(x, y, z)); }

    Tuple3& getCenter() { return center_; }
    const Tuple3& getCenter() const { return center_; }
    void setCenter(const Tuple3& c) { center_.set(c); }
    void moveCenter(const Tuple3& offset) { center_.add(offset); }
    Tuple3& getUpper() { return upper_; }
    const Tuple3& getUpper() const { return upper_; }
    Tuple3& getLower() { return lower_; }
    const Tuple3& getLower() const { return lower_; }

    // Both bounds rationalised; boxes that only touch intersect.
    bool intersects(const Bounds& other) const;

private:
    Tuple3 upper_;
    Tuple3 lower_;
    Tuple3 center_;
    bool undefined_ = true;
};

}  // namespace lumenfell::render
