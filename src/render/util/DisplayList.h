#pragma once

#include <GL/gl.h>

namespace lumenfell::render {

// One display list, compiled the first time it is drawn. Compiling on first use
// keeps every GL call inside drawing, so a level can be built and stepped with no
// GL context at all. The owner releases it while the context still exists; the
// destructor makes no GL call.
class DisplayList {
public:
    DisplayList() = default;
    DisplayList(const DisplayList&) = delete;
    DisplayList& operator=(const DisplayList&) = delete;

    // Runs `build` inside a new list the first time, then calls the list.
    template <typename Build>
    void draw(Build&& build) {
        if (id_ == 0) {
            id_ = glGenLists(1);
            glNewList(id_, GL_COMPILE);
            build();
            glEndList();
        }
        glCallList(id_);
    }

    bool compiled() const { return id_ != 0; }

    // Deletes the list; the next draw compiles it again.
    void release() {
        if (id_ != 0) {
            glDeleteLists(id_, 1);
            id_ = 0;
        }
    }

private:
    GLuint id_ = 0;
};

}  // namespace lumenfell::render
