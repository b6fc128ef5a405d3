#include "engine/Label.h"

#include "engine/Stage.h"

namespace clinic {

Label::Label(const std::string& text, std::string fontFile, int fontSize)
    : fontFile(std::move(fontFile)), fontSize(fontSize)
{
    setText(text);
}

void Label::setText(const std::string& text)
{
    words = text;
    setTexture(stage().graphics().typeset(text, fontFile, fontSize));
}

} // namespace clinic
