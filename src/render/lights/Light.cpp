/*
 * Sends one light's stored settings to OpenGL.
 */
#include "render/lights/Light.h"

#include <GL/gl.h>

namespace lumenfell::render {

void Light::bind(unsigned light) const {
    const auto ambient = ambient_.toFloatBuffer();
    const auto diffuse = diffuse_.toFloatBuffer();
    const auto pos = pos_.toFloatBuffer();
    glLightfv(light, GL_AMBIENT, ambient.data());
    glLightfv(light, GL_DIFFUSE, diffuse.data());
    glLightfv(light, GL_POSITION, pos.data());
    // A positional light is divided by constant + linear * d + quad * d * d: with the defaults, by
    // 1 at distance 10 and by 4 at 20.
    glLightf(light, GL_CONSTANT_ATTENUATION, constant_);
    glLightf(light, GL_LINEAR_ATTENUATION, linear_);
    glLightf(light, GL_QUADRATIC_ATTENUATION, quad_);
    glEnable(light);
}

}  // namespace lumenfell::render
