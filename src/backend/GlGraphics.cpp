/*
 * Turns assets, text and draw lists into GL textures, window frames and PNG bytes. Pictures load
 * in two stages: the size is taken from the PNG bytes at once, and the pixels are decoded when the
 * texture first needs them. Painting goes through one GlPainter, which draws onto whatever
 * framebuffer is bound; a Detour points it at a texture for paint and drawPng, and drawFrame draws
 * to the window.
 */
#include "backend/GlGraphics.h"

#include "backend/GlTexture.h"
#include "backend/Window.h"
#include "engine/Log.h"
#include "engine/Storage.h"

#include <GLES2/gl2.h>
#include <SDL_ttf.h>
#include <glm/common.hpp>
#include <malloc.h>

namespace clinic {

namespace {

/// Each scene frees megabytes of pictures just before the next one wants them. Handing that memory back to the system
/// and having it faulted in again would double the time of a switch.
void keepFreedMemory()
{
#ifdef __GLIBC__
    constexpr int aSceneOfPictures = 32 << 20;
    // Blocks below 32 MiB now come from the heap, which keeps up to 64 MiB free at its top. On
    // 64-bit glibc, 32 MiB is the highest mmap threshold accepted.
    mallopt(M_MMAP_THRESHOLD, aSceneOfPictures);
    mallopt(M_TRIM_THRESHOLD, 2 * aSceneOfPictures);
#endif
}

void setViewport(const Box& pixels)
{
    const glm::ivec2 corner(pixels.min);
    const glm::ivec2 size(pixels.size());
    glViewport(corner.x, corner.y, size.x, size.y);
}

Image clearImage(glm::ivec2 size)
{
    return {size.x, size.y};
}

Image readPixels(Vec2 size)
{
    Image image = clearImage(size);
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

/// While it lives, GL draws onto a texture in place of the window. There is no stencil, so nothing is clipped.
class Detour {
public:
    explicit Detour(const GlTexture& target)
    {
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.handle(), 0);
        setViewport({{0, 0}, target.size()});
    }
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;
    // Deleting the bound framebuffer binds the default one again. The viewport is not restored, so
    // drawFrame sets its own each time.
    ~Detour() { glDeleteFramebuffers(1, &framebuffer); }

    static bool works() { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

private:
    GLuint framebuffer = 0;
};

std::optional<Image> imageOfText(const std::string& text, const std::string& fontBytes, int size)
{
    const Owned<TTF_Font, TTF_CloseFont> font(fontBytes.empty() ? nullptr
                                                                : TTF_OpenFontRW(streamOf(fontBytes), SDL_TRUE, size));
    if (!font)
        return std::nullopt;
    // The text is white, so that the vertex tint, which the picture shader multiplies in, decides
    // the colour.
    return Image::fromSurface(Surface(TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255})));
}

} // namespace

// The painter is built before this body runs and compiles shaders, so a GL context must be current
// by then.
GlGraphics::GlGraphics(Window& window, Storage& storage, Log& log) : window(window), storage(storage), log(log)
{
    keepFreedMemory();
    TTF_Init();
    glClearColor(0, 0, 0, 1);
}

GlGraphics::~GlGraphics()
{
    TTF_Quit();
}

std::shared_ptr<Texture> GlGraphics::loadPicture(const std::string& file)
{
    auto bytes = storage.readAsset(file).value_or("");
    const auto size = Image::sizeOfPng(bytes);
    if (!size)
        log.reportAsset(file);
    // The loader keeps the encoded bytes and a pointer to this object, which must therefore still
    // exist when the pixels are decoded.
    return std::make_shared<GlTexture>(size.value_or(Image::standInSize), [this, file, bytes = std::move(bytes)] {
        auto image = Image::fromPng(bytes);
        if (!image)
            log.reportAsset(file);
        return image;
    });
}

std::shared_ptr<Texture> GlGraphics::typeset(const std::string& text, const std::string& fontFile, int size)
{
    if (const auto image = imageOfText(text, storage.readAsset(fontFile).value_or(""), size))
        return std::make_shared<GlTexture>(*image);
    log.reportAsset(fontFile);
    return makeCanvas({1, 1});
}

std::shared_ptr<Texture> GlGraphics::makeCanvas(Vec2 size)
{
    return std::make_shared<GlTexture>(clearImage(size));
}

void GlGraphics::paint(Texture& canvas, const DrawList& list)
{
    auto& target = static_cast<GlTexture&>(canvas);
    const Detour detour(target);
    painter.paint(list);
    // A vertex at (10.4, 20) passes on the box from (9, 19) to (12, 21), kept within the canvas.
    for (const auto& vertex : list.vertices())
        target.addInk({glm::max(glm::floor(vertex.position) - 1.0f, 0.0f),
                       glm::min(glm::ceil(vertex.position) + 1.0f, target.size())});
}

void GlGraphics::drawFrame(const DrawList& list)
{
    setViewport(fitInside(window.sizeInPixels(), list.size()));
    // glClear ignores the viewport, so this also blackens the bars.
    glClear(GL_COLOR_BUFFER_BIT);
    painter.paint(list);
}

std::optional<std::string> GlGraphics::drawPng(const DrawList& list)
{
    const GlTexture sheet(clearImage(list.size()));
    const Detour detour(sheet);
    if (!Detour::works())
        return std::nullopt;
    painter.paint(list);
    // The pixels are read while the detour still stands, since readPixels takes the bound
    // framebuffer.
    return readPixels(list.size()).toPng();
}

void GlGraphics::releaseSpareMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Image GlGraphics::readFrame() const
{
    return readPixels(window.sizeInPixels());
}

void GlGraphics::finish()
{
    glFinish();
}

} // namespace clinic
