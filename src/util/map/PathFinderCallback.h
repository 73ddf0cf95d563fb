#pragma once

namespace lumenfell::util {

// Told of each cell that the A* search takes up, to show the search at work.
class PathFinderCallback {
public:
    virtual ~PathFinderCallback() = default;

    virtual void fireNode(int x, int y) = 0;
};

}  // namespace lumenfell::util
