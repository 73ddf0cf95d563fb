#pragma once

namespace lumenfell::marbolix {

class Body;

// Told when its body, after a step of free movement, ends a step against a solid
// contact.
class DynamicBodyListener {
public:
    virtual ~DynamicBodyListener() = default;

    virtual void hit(Body& other) = 0;
};

}  // namespace lumenfell::marbolix
