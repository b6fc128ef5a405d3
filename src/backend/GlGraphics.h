#pragma once

#include "backend/GlPainter.h"
#include "backend/Image.h"

namespace clinic {

class Log;
class Storage;
class Window;

/// Draws with OpenGL ES 2 into a window, keeping the game's shape between black bars.
class GlGraphics : public Graphics {
public:
    GlGraphics(Window& window, Storage& storage, Log& log);
    GlGraphics(const GlGraphics&) = delete;
    GlGraphics& operator=(const GlGraphics&) = delete;
    ~GlGraphics() override;

    std::shared_ptr<Texture> loadPicture(const std::string& file) override;
    std::shared_ptr<Texture> typeset(const std::string& text, const std::string& fontFile, int size) override;
    std::shared_ptr<Texture> makeCanvas(Vec2 size) override;
    void paint(Texture& canvas, const DrawList& list) override;
    void drawFrame(const DrawList& list) override;
    std::optional<std::string> drawPng(const DrawList& list) override;
    void releaseSpareMemory() override;

    /// The frame that was drawn last.
    Image readFrame() const;
    /// Returns once all that was asked for has really been drawn.
    static void finish();

private:
    Window& window;
    Storage& storage;
    Log& log;
    GlPainter painter;
};

} // namespace clinic
