#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "render/buffer/BufferFactory.h"
#include "render/buffer/IndexedTriangleBuffer.h"
#include "render/texture/Texture.h"
#include "support/GLContext.h"

namespace lumenfell::test {

// What the triangle-buffer tests draw with: an orthographic view of x and y from -2 to 2
// (z from -10 to 10), one white directional light along +z, and a checked 8 by 8 texture
// modulating the lit white surface, so positions, normals and texture coordinates all
// show in the picture. Depth test and face culling are off.
class BufferScene {
public:
    BufferScene() {
        auto& gl = GLContext::get();
        glViewport(0, 0, gl.width(), gl.height());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -2, 2, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        for (const GLenum off : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_ALPHA_TEST,
                                 GL_SCISSOR_TEST, GL_COLOR_MATERIAL, GL_NORMALIZE}) {
            glDisable(off);
        }
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        const GLfloat direction[] = {0, 0, 1, 0};
        const GLfloat white[] = {1, 1, 1, 1};
        const GLfloat none[] = {0, 0, 0, 1};
        glLightfv(GL_LIGHT0, GL_POSITION, direction);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightfv(GL_LIGHT0, GL_AMBIENT, none);
        glLightfv(GL_LIGHT0, GL_SPECULAR, none);
        const GLfloat ambient[] = {0.1F, 0.1F, 0.1F, 1};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);

        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        render::Texture::forgetLastBind();
        std::vector<std::uint8_t> checks;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool light = (x + y) % 2 == 0;
                checks.insert(checks.end(), {static_cast<std::uint8_t>(light ? 255 : 90),
                                             static_cast<std::uint8_t>(light ? 230 : 140),
                                             static_cast<std::uint8_t>(light ? 200 : 60), 255});
            }
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, checks.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glEnable(GL_TEXTURE_2D);
        glColor4f(1, 1, 1, 1);
        glNormal3f(0, 0, 1);
        glClearColor(0, 0, 0.2F, 1);
    }
    ~BufferScene() {
        glDisable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
        render::Texture::bindNone();
        glDeleteTextures(1, &texture_);
    }
    BufferScene(const BufferScene&) = delete;
    BufferScene& operator=(const BufferScene&) = delete;

    // The picture `draw` makes on a cleared frame, RGBA from the bottom row up.
    std::vector<std::uint8_t> picture(const std::function<void()>& draw) const {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        draw();
        glFinish();
        return GLContext::get().readPixels();
    }

    // Pixels that are not the background.
    static std::size_t ink(const std::vector<std::uint8_t>& pixels) {
        std::size_t count = 0;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
            if (pixels[i] != 0 || pixels[i + 1] != 0 || pixels[i + 2] != 51) {
                ++count;
            }
        }
        return count;
    }

    // The mean column of the inked pixels.
    static double inkCentreX(const std::vector<std::uint8_t>& pixels) {
        const int width = GLContext::get().width();
        double sum = 0;
        std::size_t count = 0;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
            if (pixels[i] != 0 || pixels[i + 1] != 0 || pixels[i + 2] != 51) {
                sum += static_cast<double>((i / 4) % static_cast<std::size_t>(width));
                ++count;
            }
        }
        return count == 0 ? -1 : sum / static_cast<double>(count);
    }

    // How many pixels of two pictures differ.
    static std::size_t differences(const std::vector<std::uint8_t>& a,
                                   const std::vector<std::uint8_t>& b) {
        return differingPixels(a, b);
    }

private:
    GLuint texture_ = 0;
};

// A source that hands out buffers of one kind, plain or indexed, and leaves the other
// kind to the factory.
template <typename Kind>
render::BufferSource only() {
    render::BufferSource source;
    if constexpr (std::is_base_of_v<render::IndexedTriangleBuffer, Kind>) {
        source.indexed = [] { return std::make_unique<Kind>(); };
    } else {
        source.triangles = [] { return std::make_unique<Kind>(); };
    }
    return source;
}

}  // namespace lumenfell::test
