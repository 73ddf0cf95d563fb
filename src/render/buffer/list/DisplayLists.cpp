/*
 * Compiles each set into its own display list, whose place in lists_ is the set number that call()
 * takes.
 */
#include "render/buffer/list/DisplayLists.h"

#include <GL/gl.h>

#include <cstddef>
#include <stdexcept>

namespace lumenfell::render {

void DisplayLists::open() {
    const unsigned list = glGenLists(1);
    if (list == 0) {
        throw std::runtime_error("No display list could be made");
    }
    glNewList(list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    lists_.push_back(list);
}

void DisplayLists::close() {
    glEnd();
    glEndList();
}

void DisplayLists::call(int set) const {
    glCallList(lists_[static_cast<std::size_t>(set)]);
}

void DisplayLists::remove(bool compiling) {
    // GL refuses glDeleteLists between glBegin and glEnd, so an open primitive is ended first.
    if (compiling) {
        close();
    }
    for (const unsigned list : lists_) {
        glDeleteLists(list, 1);
    }
    lists_.clear();
}

}  // namespace lumenfell::render
