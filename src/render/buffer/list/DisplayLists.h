#pragma once

#include <vector>

namespace lumenfell::render {

// The display lists the list kinds compile their sets into, one list of one GL_TRIANGLES
// primitive per set, in set order. From open() to close() every GL command issued on the
// context goes into the list.
class DisplayLists {
public:
    // Starts compiling the next set's list. When GL gives no list (glGenLists answers 0,
    // as it does between glBegin and glEnd) this is std::runtime_error "No display list
    // could be made", and nothing is compiled or kept.
    void open();
    void close();
    void call(int set) const;
    // Gives back what growing left spare, once every set is compiled.
    void fit() { lists_.shrink_to_fit(); }
    // Deletes every list, first ending the one being compiled when `compiling`.
    void remove(bool compiling);

private:
    std::vector<unsigned> lists_;
};

}  // namespace lumenfell::render
