#pragma once

#include "render/util/Tuple4.h"

namespace lumenfell::render {

// The parameters of one OpenGL light, sent to it by bind(). The specular colour is
// left as OpenGL has it.
class Light {
public:
    Light() = default;

    // Position (w = 1) or direction (w = 0), taken through the model-view matrix
    // current when bind() runs.
    void setPosition(const Tuple4& pos) { pos_ = pos; }
    void setAmbientColor(const Tuple4& ambient) { ambient_ = ambient; }
    void setDiffuseColor(const Tuple4& diffuse) { diffuse_ = diffuse; }
    void setLinear(float linear) { linear_ = linear; }
    void setConstant(float constant) { constant_ = constant; }
    void setQuadratic(float quad) { quad_ = quad; }

    // Sends everything to the light (GL_LIGHT0 and up) and enables it.
    void bind(unsigned light) const;

private:
    Tuple4 pos_{0.0F, 0.0F, 0.0F, 0.0F};
    Tuple4 ambient_{0.0F, 0.0F, 0.0F, 1.0F};
    Tuple4 diffuse_{0.9F, 1.0F, 0.9F, 1.0F};
    float constant_ = 0.0F;
    float linear_ = 0.0F;
    float quad_ = 0.01F;
};

}  // namespace lumenfell::render
