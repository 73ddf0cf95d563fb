#pragma once

#include <string>
#include <string_view>

#include "render/texture/Texture.h"
#include "state/loading/Loadable.h"

namespace lumenfell::render {

class TextureLoader;

// Stands in for a texture while the program boots: the store hands it out and
// queues it, and the loading screen's load() makes the real texture, to which every
// Texture operation is then forwarded. Used before that, it fails.
class DeferredTexture : public Texture, public state::Loadable {
public:
    static constexpr int NEAREST = 1;
    static constexpr int LINEAR = 2;
    static constexpr int MIPMAP = 3;

    DeferredTexture(TextureLoader& store, std::string_view ref, int type);

    const std::string& getTextureRef() const override;
    void setAlpha(bool alpha) override;
    void bind() override;
    void setHeight(int height) override;
    void setWidth(int width) override;
    int getImageHeight() const override;
    int getImageWidth() const override;
    float getHeight() const override;
    float getWidth() const override;
    int getTextureHeight() const override;
    int getTextureWidth() const override;
    void setTextureHeight(int texHeight) override;
    void setTextureWidth(int texWidth) override;
    void release() override;
    unsigned getTextureID() const override;
    void setTextureID(unsigned textureID) override;

    // Loads the real texture through the store, which leaves deferred loading on.
    void load() override;
    std::string getMessage() const override;

    // The real texture once loaded, else nullptr.
    Texture* getTarget() const { return target_; }

private:
    Texture& checkTarget() const;

    TextureLoader* store_;
    std::string ref_;
    int type_;
    Texture* target_ = nullptr;
};

}  // namespace lumenfell::render
