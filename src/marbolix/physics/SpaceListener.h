#pragma once

namespace lumenfell::marbolix {

class Body;
class DynamicBody;

// Asked by the space about every overlap of a moving body, solid or not, before
// anything is pushed. It may add or remove bodies, switch them off, or change the
// mover's velocity.
class SpaceListener {
public:
    virtual ~SpaceListener() = default;

    // True lets the mover pass through `other`; false makes the contact solid.
    virtual bool hit(DynamicBody& mover, Body& other, float depth) = 0;
};

}  // namespace lumenfell::marbolix
