#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "render/texture/Texture.h"

namespace lumenfell::render {

// The one store that turns an image resource into a Texture, once per name and
// filter mode, and keeps it for the program's life: the pointers it hands out stay
// valid until the program ends. While deferred loading is on, a texture not yet
// made comes back as a placeholder queued on the loading list.
class TextureLoader {
public:
    static TextureLoader& get();

    // A store of its own; the game uses get().
    TextureLoader();
    ~TextureLoader();
    TextureLoader(const TextureLoader&) = delete;
    TextureLoader& operator=(const TextureLoader&) = delete;

    // For a 16-bit desktop: later uploads that are not mipmapped use 16-bit internal
    // formats (GL_RGBA4 for images with alpha, GL_RGB5_A1 for opaque ones).
    void set16BitMode();
    // The internal format a non-mipmapped upload of such an image gets.
    int getInternalFormat(bool alpha) const;

    // Deletes the GL texture of every cached texture.
    void release();
    // Loads every texture again into its old object, after the GL context was lost.
    void refresh();

    void setDeferredLoading(bool deferred);
    bool getDeferredLoading() const;

    // The cached or newly loaded texture of the resource in each filter mode. A
    // missing resource ends the process; an unreadable image throws IoError.
    Texture* getTextureNearest(std::string_view ref);
    Texture* getTextureLinear(std::string_view ref);
    Texture* getTextureMipMap(std::string_view ref);

    // A new texture of the resource, not cached (but owned by the store).
    Texture* getTexture(std::string_view ref, unsigned target, int magFilter, int minFilter);

private:
    struct Mode;
    Texture* lookup(Mode& mode, std::string_view ref);
    std::unique_ptr<Texture> load(std::string_view ref, unsigned target, int magFilter,
                                  int minFilter) const;

    using Cache = std::map<std::string, Texture*, std::less<>>;
    struct Mode {
        int type;
        int magFilter;
        int minFilter;
        Cache cache;
        std::vector<Texture*> loaded;  // real textures in load order, for refresh()
    };

    bool deferredLoading_ = false;
    Mode nearest_;
    Mode linear_;
    Mode mipmap_;
    bool sixteenBit_ = false;
    // Everything the store ever made, placeholders and textures replaced by refresh()
    // included: callers may still hold any of them.
    std::vector<std::unique_ptr<Texture>> owned_;
};

}  // namespace lumenfell::render
