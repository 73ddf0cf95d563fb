#pragma once

#include <array>

namespace lumenfell::util {

// The cells of a way through a tile map, in walking order, at most MAX_PATH.
class Path {
public:
    static constexpr int MAX_PATH = 200;

    // Throws std::out_of_range when the path is full.
    void addPoint(int x, int y);
    // The stored cell at index i; 0 for the unused indices below MAX_PATH.
    // Throws std::out_of_range outside 0 to MAX_PATH - 1.
    int getX(int i) const;
    int getY(int i) const;
    int getSize() const { return size_; }

private:
    std::array<std::array<int, 2>, MAX_PATH> path_{};
    int size_ = 0;
};

}  // namespace lumenfell::util
