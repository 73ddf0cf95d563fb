/*
 * Gives tests one shared OpenGL context on an SDL window, offscreen by default, and reads back,
 * compares and saves what was drawn. The first get() loads the drivers, starts SDL video and
 * creates window and context in that order; later calls only make the context current again.
 * Reading and saving use the back buffer, so they must come before a buffer swap.
 */
#include "support/GLContext.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace lumenfell::test {

GLContext& GLContext::get(int width, int height) {
    // Built on the first call only: a later call with another size still gets the first context
    // and its size.
    static GLContext context(width, height);
    context.makeCurrent();
    return context;
}

void pinGLDrivers() {
    for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"}) {
        // RTLD_NODELETE keeps a library mapped even if its users close it. The handle is dropped
        // and a library that is absent is simply skipped.
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
    }
}

GLContext::GLContext(int width, int height) : width_(width), height_(height) {
    pinGLDrivers();
    // A driver already chosen in the environment wins.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (window == nullptr) {
        throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        throw std::runtime_error(std::string("GL context: ") + SDL_GetError());
    }
    window_ = window;
    context_ = context;
    glViewport(0, 0, width, height);
}

GLContext::~GLContext() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
}

void GLContext::makeCurrent() {
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
}

std::size_t differingPixels(const std::vector<std::uint8_t>& a,
                            const std::vector<std::uint8_t>& b) {
    std::size_t count = 0;
    // Compares red, green and blue and ignores alpha, the fourth byte.
    for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) {
            ++count;
        }
    }
    // Pixels that only one image has count as different: 16 bytes against 8 add 8 / 4 = 2.
    return count + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) / 4;
}

std::vector<std::uint8_t> GLContext::readPixels() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_ * height_ * 4));
    // Rows are packed without padding, as the index (y * width_ + x) * 4 in saveScreenshot()
    // needs.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void GLContext::saveScreenshot(const std::string& path) const {
    const std::vector<std::uint8_t> pixels = readPixels();
    const std::string ppm = path + ".ppm";
    {
        // The inner block closes the file, so all of it is written before the convert command
        // reads it.
        std::ofstream out(ppm, std::ios::binary);
        out << "P6\n" << width_ << " " << height_ << "\n255\n";
        // OpenGL returns the bottom row first and PPM wants the top one, so rows are written from
        // last to first.
        for (int y = height_ - 1; y >= 0; --y) {
            for (int x = 0; x < width_; ++x) {
                const std::size_t at = static_cast<std::size_t>((y * width_ + x) * 4);
                out.write(reinterpret_cast<const char*>(&pixels[at]), 3);
            }
        }
    }
    const std::string command =
        "convert '" + ppm + "' '" + path + "' 2>/dev/null && rm -f '" + ppm + "'";
    if (std::system(command.c_str()) != 0) {
        // If the conversion fails, the PPM data is kept under the requested name, whatever its
        // extension says.
        std::rename(ppm.c_str(), path.c_str());
    }
}

}  // namespace lumenfell::test
