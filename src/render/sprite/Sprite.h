#pragma once

#include <string_view>

#include "render/texture/Texture.h"

namespace lumenfell::render {

// A single texture drawn as a quad in the y-down screen space, optionally mirrored
// left to right or turned about its centre.
class Sprite {
public:
    // An image that cannot be read ends the program.
    explicit Sprite(std::string_view ref);
    virtual ~Sprite() = default;

    virtual int getWidth() const;
    virtual int getHeight() const;
    virtual void setFlipX(bool flip);
    // Centred on (x, y), turned by `angle` degrees; never mirrored.
    virtual void drawRotated(int x, int y, float angle);
    // Top-left corner at (x, y).
    virtual void draw(int x, int y);

private:
    void quad(float s0) const;

    Texture* texture_;
    int width_;
    int height_;
    bool flipx_ = false;
};

}  // namespace lumenfell::render
