#pragma once

#include "engine/Graphics.h"

namespace clinic {

class Log;
class Storage;

/// Knows how large every picture is, which is all that playing needs, and draws nothing.
class BlindGraphics : public Graphics {
public:
    BlindGraphics(Storage& storage, Log& log) : storage(storage), log(log) {}

    std::shared_ptr<Texture> loadPicture(const std::string& file) override;
    std::shared_ptr<Texture> typeset(const std::string& text, const std::string& fontFile, int size) override;
    std::shared_ptr<Texture> makeCanvas(Vec2 size) override { return std::make_shared<Texture>(size); }
    void paint(Texture& /*canvas*/, const DrawList& /*list*/) override {}
    void drawFrame(const DrawList& /*list*/) override {}
    /// A single clear pixel.
    std::optional<std::string> drawPng(const DrawList& list) override;

private:
    Storage& storage;
    Log& log;
};

} // namespace clinic
