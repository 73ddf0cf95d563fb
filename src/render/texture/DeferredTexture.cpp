/*
 * Forwards each Texture operation to a real texture that load() fetches from the store. Until then
 * target_ is null and checkTarget() throws, so load() has to run before the object is drawn with
 * or asked for its size. The Texture base part stays empty, as its state is never used in place of
 * the target's.
 */
#include "render/texture/DeferredTexture.h"

#include <stdexcept>

#include "render/texture/TextureLoader.h"

namespace lumenfell::render {

DeferredTexture::DeferredTexture(TextureLoader& store, std::string_view ref, int type)
    : store_(&store), ref_(ref), type_(type) {}

Texture& DeferredTexture::checkTarget() const {
    if (target_ == nullptr) {
        throw std::runtime_error(
            "Deferred Loading requires a loading state to have completed init()");
    }
    return *target_;
}

const std::string& DeferredTexture::getTextureRef() const {
    return checkTarget().getTextureRef();
}
void DeferredTexture::setAlpha(bool alpha) {
    checkTarget().setAlpha(alpha);
}
void DeferredTexture::bind() {
    // The bind cache records the real texture, not this object, so drawing through either one
    // shares the same cache entry.
    checkTarget().bind();
}
void DeferredTexture::setHeight(int height) {
    checkTarget().setHeight(height);
}
void DeferredTexture::setWidth(int width) {
    checkTarget().setWidth(width);
}
int DeferredTexture::getImageHeight() const {
    return checkTarget().getImageHeight();
}
int DeferredTexture::getImageWidth() const {
    return checkTarget().getImageWidth();
}
float DeferredTexture::getHeight() const {
    return checkTarget().getHeight();
}
float DeferredTexture::getWidth() const {
    return checkTarget().getWidth();
}
int DeferredTexture::getTextureHeight() const {
    return checkTarget().getTextureHeight();
}
int DeferredTexture::getTextureWidth() const {
    return checkTarget().getTextureWidth();
}
void DeferredTexture::setTextureHeight(int texHeight) {
    checkTarget().setTextureHeight(texHeight);
}
void DeferredTexture::setTextureWidth(int texWidth) {
    checkTarget().setTextureWidth(texWidth);
}
void DeferredTexture::release() {
    checkTarget().release();
}
unsigned DeferredTexture::getTextureID() const {
    return checkTarget().getTextureID();
}
void DeferredTexture::setTextureID(unsigned textureID) {
    checkTarget().setTextureID(textureID);
}

void DeferredTexture::load() {
    // With deferral on, the store would find this very placeholder in its cache and return it;
    // target_ would then point back here and every forwarded call would recurse without end.
    store_->setDeferredLoading(false);
    switch (type_) {
        case NEAREST:
            target_ = store_->getTextureNearest(ref_);
            break;
        case MIPMAP:
            target_ = store_->getTextureMipMap(ref_);
            break;
        // LINEAR and any unlisted type load with linear filtering.
        default:
            target_ = store_->getTextureLinear(ref_);
            break;
    }
    // Deferral is switched on whatever it was before, so the textures asked for next are queued as
    // well.
    store_->setDeferredLoading(true);
}

std::string DeferredTexture::getMessage() const {
    // Works before load(), unlike getTextureRef(), which needs the target.
    return ref_;
}

}  // namespace lumenfell::render
