/*
 * Makes textures that carry only a size, and still reads the assets so that missing ones are
 * reported.
 */
#include "backend/BlindGraphics.h"

#include "backend/Image.h"
#include "engine/Log.h"
#include "engine/Storage.h"

namespace clinic {

std::shared_ptr<Texture> BlindGraphics::loadPicture(const std::string& file)
{
    const auto size = Image::sizeOfPng(storage.readAsset(file).value_or(""));
    if (!size)
        log.reportAsset(file);
    return std::make_shared<Texture>(size.value_or(Image::standInSize));
}

std::shared_ptr<Texture> BlindGraphics::typeset(const std::string& text, const std::string& fontFile, int size)
{
    if (!storage.readAsset(fontFile))
        log.reportAsset(fontFile);
    // Allows half the font size for each byte of text: 10 bytes at size 20 give 100 by 20.
    return std::make_shared<Texture>(Vec2(text.size() * size / 2, size));
}

std::optional<std::string> BlindGraphics::drawPng(const DrawList& /*list*/)
{
    return Image(1, 1).toPng();
}

} // namespace clinic
