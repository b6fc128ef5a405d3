#pragma once

#include "engine/Sprite.h"

namespace clinic {

/// One line of text in a TrueType font, white unless it is tinted.
class Label : public Sprite {
public:
    Label(const std::string& text, std::string fontFile, int fontSize);

    const std::string& text() const { return words; }
    void setText(const std::string& text);

private:
    std::string fontFile;
    int fontSize;
    std::string words;
};

} // namespace clinic
