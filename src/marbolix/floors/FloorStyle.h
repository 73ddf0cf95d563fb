#pragma once

#include <string>
#include <utility>

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::marbolix {

// A floor texture with its scale; drawing takes scale x 0.5 texture units per level
// unit. The texture is looked up in the store when it is first drawn, so a level's
// floors can be built before, or without, any GL context.
class FloorStyle {
public:
    FloorStyle(std::string ref, float scale) : ref_(std::move(ref)), scale_(scale) {}

    // The style every floor of a level drawing starts with, and the one of crates.
    static FloorStyle marble() { return FloorStyle("res/floors/marble.tga", 0.5F); }
    static FloorStyle crate() { return FloorStyle("res/crate.tga", 1.0F); }

    // The linear-filtered texture, from the texture store.
    render::Texture* getTexture() const;
    float getTextureScale() const { return scale_; }
    const std::string& getRef() const { return ref_; }

private:
    std::string ref_;
    float scale_;
};

}  // namespace lumenfell::marbolix
