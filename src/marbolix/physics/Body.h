#pragma once

#include <string>

namespace lumenfell::marbolix {

class DynamicBody;
class Shape;

// A shape in the physics that the space does not move. The element that made
// the body owns it and its shape; the space only points at it.
class Body {
public:
    explicit Body(Shape& shape) : shape_(&shape) {}
    virtual ~Body() = default;
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    // An inactive body is left out of every contact search.
    bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }
    Shape& getShape() const { return *shape_; }
    void setShape(Shape& shape) { shape_ = &shape; }

    // "StcBody: " and the shape's text.
    virtual std::string toString() const;

    // This body as a moving one, or null for a static body.
    virtual DynamicBody* asDynamic() { return nullptr; }

private:
    Shape* shape_;
    bool active_ = true;
};

}  // namespace lumenfell::marbolix
