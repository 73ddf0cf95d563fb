/*
 * Keeps a GL texture name with its picture and texture sizes, and skips binds that would change
 * nothing. All textures share one pointer to the last one bound, and whatever makes GL's binding
 * differ from it has to clear it. The setters keep the ratios of picture to texture size up to
 * date in whichever order they are called.
 */
#include "render/texture/Texture.h"

#include <GL/gl.h>

namespace lumenfell::render {

namespace {

const Texture* lastBind = nullptr;

}  // namespace

Texture::Texture(std::string_view ref, unsigned target, unsigned textureID)
    : target_(target), textureID_(textureID), ref_(ref) {}

Texture::~Texture() {
    // A later texture allocated at the same address would otherwise pass for the bound one. The GL
    // texture itself is deleted only by release().
    if (lastBind == this) {
        lastBind = nullptr;
    }
}

const std::string& Texture::getTextureRef() const {
    return ref_;
}

void Texture::setAlpha(bool alpha) {
    alpha_ = alpha;
}

void Texture::bind() {
    if (lastBind == this) {
        return;
    }
    lastBind = this;
    // Reached only when the cache misses, so texturing comes back on after bindNone() because that
    // call clears the cache.
    glEnable(GL_TEXTURE_2D);
    glBindTexture(target_, textureID_);
}

void Texture::setHeight(int height) {
    height_ = height;
    // An unset texture size would mean dividing by zero. A picture 48 high in a texture 64 high
    // gives 0.75.
    if (texHeight_ != 0) {
        heightRatio_ = static_cast<float>(height_) / static_cast<float>(texHeight_);
    }
}

void Texture::setWidth(int width) {
    width_ = width;
    if (texWidth_ != 0) {
        widthRatio_ = static_cast<float>(width_) / static_cast<float>(texWidth_);
    }
}

int Texture::getImageHeight() const {
    return height_;
}

int Texture::getImageWidth() const {
    return width_;
}

float Texture::getHeight() const {
    return heightRatio_;
}

float Texture::getWidth() const {
    return widthRatio_;
}

int Texture::getTextureHeight() const {
    return texHeight_;
}

int Texture::getTextureWidth() const {
    return texWidth_;
}

void Texture::setTextureHeight(int texHeight) {
    texHeight_ = texHeight;
    // Recomputes the ratio for a picture height that was set earlier.
    setHeight(height_);
}

void Texture::setTextureWidth(int texWidth) {
    texWidth_ = texWidth;
    setWidth(width_);
}

void Texture::release() {
    const GLuint name = textureID_;
    glDeleteTextures(1, &name);
    // GL falls back to texture 0 when the bound texture goes.
    if (lastBind == this) {
        lastBind = nullptr;
    }
}

unsigned Texture::getTextureID() const {
    return textureID_;
}

void Texture::setTextureID(unsigned textureID) {
    // The cache compares objects, not GL names: if this texture was the last one bound,
    // forgetLastBind() must follow, as in the store's refresh(), or the next bind() is skipped and
    // the old name stays bound.
    textureID_ = textureID;
}

void Texture::bindNone() {
    lastBind = nullptr;
    glDisable(GL_TEXTURE_2D);
}

void Texture::forgetLastBind() {
    lastBind = nullptr;
}

const Texture* Texture::getLastBind() {
    return lastBind;
}

}  // namespace lumenfell::render
