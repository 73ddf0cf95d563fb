#pragma once

#include <cstdint>
#include <string>

namespace lumenfell::marbolix {

// One level: for now its place in the level grid and the version of its file.
class Map {
public:
    Map(std::string name, int locX, int locY, std::int32_t version)
        : name_(std::move(name)), locX_(locX), locY_(locY), version_(version) {}

    const std::string& getName() const { return name_; }
    int getLocX() const { return locX_; }
    int getLocY() const { return locY_; }
    std::int32_t getVersion() const { return version_; }

private:
    std::string name_;
    int locX_;
    int locY_;
    std::int32_t version_;
};

}  // namespace lumenfell::marbolix
