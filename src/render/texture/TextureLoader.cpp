#include "render/texture/TextureLoader.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "render/texture/DeferredTexture.h"
#include "render/texture/TGALoader.h"
#include "state/loading/LoadingList.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {

TextureLoader& TextureLoader::get() {
    static TextureLoader loader;
    return loader;
}

TextureLoader::TextureLoader()
    : nearest_{DeferredTexture::NEAREST, GL_NEAREST, GL_NEAREST, {}, {}},
      linear_{DeferredTexture::LINEAR, GL_LINEAR, GL_LINEAR, {}, {}},
      mipmap_{DeferredTexture::MIPMAP, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, {}, {}} {}

TextureLoader::~TextureLoader() = default;

void TextureLoader::set16BitMode() {
    sixteenBit_ = true;
}

int TextureLoader::getInternalFormat(bool alpha) const {
    if (!sixteenBit_) {
        return GL_RGBA;
    }
    // Four bits of alpha keep soft edges (glyphs, particles) soft; an opaque image
    // spends its bits on colour instead.
    return alpha ? GL_RGBA4 : GL_RGB5_A1;
}

void TextureLoader::release() {
    for (Mode* mode : {&nearest_, &linear_, &mipmap_}) {
        for (const auto& [ref, texture] : mode->cache) {
            texture->release();
        }
    }
}

void TextureLoader::refresh() {
    // Every texture must come back real, even while textures are otherwise deferred.
    const bool deferred = deferredLoading_;
    deferredLoading_ = false;
    for (Mode* mode : {&nearest_, &linear_, &mipmap_}) {
        mode->cache.clear();
    }
    for (Mode* mode : {&nearest_, &linear_, &mipmap_}) {
        const std::vector<Texture*> old = std::move(mode->loaded);
        mode->loaded.clear();
        for (Texture* texture : old) {
            const Texture* fresh = lookup(*mode, texture->getTextureRef());
            texture->setTextureID(fresh->getTextureID());
        }
    }
    deferredLoading_ = deferred;
    Texture::forgetLastBind();
}

void TextureLoader::setDeferredLoading(bool deferred) {
    deferredLoading_ = deferred;
}

bool TextureLoader::getDeferredLoading() const {
    return deferredLoading_;
}

Texture* TextureLoader::getTextureNearest(std::string_view ref) {
    return lookup(nearest_, ref);
}

Texture* TextureLoader::getTextureLinear(std::string_view ref) {
    return lookup(linear_, ref);
}

Texture* TextureLoader::getTextureMipMap(std::string_view ref) {
    return lookup(mipmap_, ref);
}

Texture* TextureLoader::lookup(Mode& mode, std::string_view ref) {
    if (const auto found = mode.cache.find(ref); found != mode.cache.end()) {
        const bool waiting = dynamic_cast<DeferredTexture*>(found->second) != nullptr;
        if (!waiting || deferredLoading_) {
            return found->second;
        }
    } else if (deferredLoading_) {
        auto& placeholder =
            owned_.emplace_back(std::make_unique<DeferredTexture>(*this, ref, mode.type));
        auto* deferred = static_cast<DeferredTexture*>(placeholder.get());
        mode.cache.emplace(std::string(ref), deferred);
        state::LoadingList::addLoadable(deferred);
        return deferred;
    }
    // A placeholder in the cache is replaced but lives on: its own load() finds
    // this texture in the cache.
    Texture* texture = getTexture(ref, GL_TEXTURE_2D, mode.magFilter, mode.minFilter);
    mode.cache.insert_or_assign(std::string(ref), texture);
    mode.loaded.push_back(texture);
    return texture;
}

Texture* TextureLoader::getTexture(std::string_view ref, unsigned target, int magFilter,
                                   int minFilter) {
    return owned_.emplace_back(load(ref, target, magFilter, minFilter)).get();
}

std::unique_ptr<Texture> TextureLoader::load(std::string_view ref, unsigned target, int magFilter,
                                             int minFilter) const {
    // The image is read before any GL object exists, so an unreadable one leaves no
    // texture name behind and the bind cache as it was.
    const auto stream = util::ResourceLoader::getResourceAsStream(ref);
    const std::vector<std::uint8_t> pixels = TGALoader::loadImage(*stream, true, ref);
    const int width = TGALoader::getLastWidth();
    const int height = TGALoader::getLastHeight();
    const bool alpha = TGALoader::getLastDepth() == 32;

    GLuint textureID = 0;
    glGenTextures(1, &textureID);
    auto texture = std::make_unique<Texture>(ref, target, textureID);
    glBindTexture(target, textureID);
    // GL's binding is no longer the cache's: the next bind() of any texture, this one
    // included, must bind (and enable texturing) for real.
    Texture::forgetLastBind();

    texture->setTextureWidth(TGALoader::getLastTexWidth());
    texture->setTextureHeight(TGALoader::getLastTexHeight());
    const int texWidth = texture->getTextureWidth();
    const int texHeight = texture->getTextureHeight();
    const GLenum srcFormat = alpha ? GL_RGBA : GL_RGB;
    const GLint components = alpha ? 4 : 3;
    texture->setWidth(width);
    texture->setHeight(height);

    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magFilter);

    // The block's rows are packed tight: a 24-bit row of two pixels is 6 bytes, and
    // the default alignment of 4 would make GL read past the end of it.
    GLint oldAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &oldAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (minFilter == GL_LINEAR_MIPMAP_NEAREST) {
        gluBuild2DMipmaps(GL_TEXTURE_2D, components, texWidth, texHeight, srcFormat,
                          GL_UNSIGNED_BYTE, pixels.data());
    } else {
        glTexImage2D(target, 0, getInternalFormat(alpha), texWidth, texHeight, 0, srcFormat,
                     GL_UNSIGNED_BYTE, pixels.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, oldAlignment);
    return texture;
}

}  // namespace lumenfell::render
