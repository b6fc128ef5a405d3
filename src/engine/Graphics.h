#pragma once

#include "engine/Colour.h"
#include "engine/Geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace clinic {

class DrawList;

/// Pixels that a back end can draw.
class Texture {
public:
    /// What the draw list needs in order to leave out pixels that would change nothing.
    struct Coverage {
        Box ink;                    ///< Outside this box the texture is transparent.
        bool solid = false;         ///< No pixel lets anything through.
        std::optional<Paint> plain; ///< If every pixel is the same.
    };

    explicit Texture(Vec2 size) : extent(size) {}
    virtual ~Texture() = default;

    Vec2 size() const { return extent; }

    /// Asked only of textures that are about to be drawn, so a back end may put off decoding until then.
    virtual Coverage coverage() { return {{{0, 0}, extent}}; }

private:
    Vec2 extent;
};

/// The port for drawing. Whatever it cannot load it reports, and stands in for with something invisible.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual std::shared_ptr<Texture> loadPicture(const std::string& file) = 0;
    /// One line of white text.
    virtual std::shared_ptr<Texture> typeset(const std::string& text, const std::string& fontFile, int size) = 0;

    /// A transparent texture that `paint` can draw on.
    virtual std::shared_ptr<Texture> makeCanvas(Vec2 size) = 0;
    virtual void paint(Texture& canvas, const DrawList& list) = 0;

    virtual void drawFrame(const DrawList& list) = 0;
    /// The bytes of a PNG file of the list, drawn over transparency at one pixel a point.
    virtual std::optional<std::string> drawPng(const DrawList& list) = 0;

    /// A back end may keep the memory of freed pictures for the next ones; this hands it back to the system.
    virtual void releaseSpareMemory() {}
};

} // namespace clinic
