#pragma once

#include "backend/Image.h"

#include <functional>

namespace clinic {

/// A texture of the current GL context. Its pixels are fetched when it is first drawn, so a scene pays nothing for
/// the pictures that it keeps hidden.
class GlTexture : public Texture {
public:
    using Source = std::function<std::optional<Image>()>;

    GlTexture(Vec2 size, Source source) : Texture(size), source(std::move(source)) {}
    explicit GlTexture(const Image& image);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override;

    Coverage coverage() override;
    /// Something has been drawn onto this part.
    void addInk(const Box& part) { covered = {covered.ink.joined(part)}; }

    unsigned handle() const { return name; }

private:
    void upload(const Image& image);

    Source source;
    Coverage covered;
    unsigned name = 0;
};

} // namespace clinic
