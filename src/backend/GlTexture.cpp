/*
 * Holds one GL texture, filled at once from an image or, on the first call to coverage, from a
 * stored loader.
 */
#include "backend/GlTexture.h"

#include <GLES2/gl2.h>

#include <utility>

namespace clinic {

GlTexture::GlTexture(const Image& image) : Texture(Vec2(image.width(), image.height()))
{
    upload(image);
}

GlTexture::~GlTexture()
{
    glDeleteTextures(1, &name);
}

Texture::Coverage GlTexture::coverage()
{
    // The loader is cleared before it runs, so it runs once at most, even if it gives no image.
    if (source)
        if (const auto image = std::exchange(source, nullptr)())
            upload(*image);
    return covered;
}

void GlTexture::upload(const Image& image)
{
    covered = image.coverage();
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 needs clamping, and a filter without mipmaps, for sizes that are not powers of
    // two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
}

} // namespace clinic
