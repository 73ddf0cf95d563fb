#pragma once

#include <string>

namespace lumenfell::render {

// An RGBA colour; nothing clamps the components, they go to OpenGL as they are.
class Color {
public:
    Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0F) {}
    Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}

    static const Color white;
    static const Color yellow;
    static const Color red;
    static const Color blue;
    static const Color green;
    static const Color black;

    // "(r,g,b,a)".
    std::string toString() const;
    // Makes this the current OpenGL colour.
    void bind() const;
    // A new colour with red, green and blue at 80%.
    Color darker() const;

    bool operator==(const Color&) const = default;

    float r;
    float g;
    float b;
    float a;
};

inline const Color Color::white{1.0F, 1.0F, 1.0F, 1.0F};
inline const Color Color::yellow{1.0F, 1.0F, 0.0F, 1.0F};
inline const Color Color::red{1.0F, 0.0F, 0.0F, 1.0F};
inline const Color Color::blue{0.0F, 0.0F, 1.0F, 1.0F};
inline const Color Color::green{0.0F, 1.0F, 0.0F, 1.0F};
inline const Color Color::black{0.0F, 0.0F, 0.0F, 1.0F};

}  // namespace lumenfell::render
