#pragma once

#include <string>
#include <string_view>

namespace lumenfell::render {

// One OpenGL texture made from an image resource. The picture sits top row first in
// the top-left corner of a GL image whose sides are powers of two: s runs from 0 to
// getWidth() and t from 0 to getHeight() across it, t = 0 being its top edge.
//
// bind() goes through a one-entry cache of the last texture bound, so drawing code
// may call it before every draw; untextured drawing goes through bindNone(), never a
// direct glDisable, so that the next bind() switches texturing on again.
class Texture {
public:
    // A texture of that GL target and texture name; binds nothing.
    Texture(std::string_view ref, unsigned target, unsigned textureID);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    virtual const std::string& getTextureRef() const;
    virtual void setAlpha(bool alpha);
    virtual void bind();
    virtual void setHeight(int height);
    virtual void setWidth(int width);
    virtual int getImageHeight() const;
    virtual int getImageWidth() const;
    // The image's share of the GL image: the largest t (s) still on the picture.
    virtual float getHeight() const;
    virtual float getWidth() const;
    virtual int getTextureHeight() const;
    virtual int getTextureWidth() const;
    virtual void setTextureHeight(int texHeight);
    virtual void setTextureWidth(int texWidth);
    // Deletes the GL texture.
    virtual void release();
    virtual unsigned getTextureID() const;
    virtual void setTextureID(unsigned textureID);

    // Forgets the last bound texture and switches 2-D texturing off.
    static void bindNone();
    // Forgets the last bound texture without touching GL: for code that has bound
    // another GL texture behind the cache's back (the store, while uploading).
    static void forgetLastBind();
    // The texture bind() last bound, or nullptr.
    static const Texture* getLastBind();

protected:
    // An empty texture: the base of the deferred placeholder, which forwards instead.
    Texture() = default;

private:
    unsigned target_ = 0;
    unsigned textureID_ = 0;
    int height_ = 0;
    int width_ = 0;
    int texWidth_ = 0;
    int texHeight_ = 0;
    float widthRatio_ = 0.0F;
    float heightRatio_ = 0.0F;
    bool alpha_ = false;
    std::string ref_;
};

}  // namespace lumenfell::render
