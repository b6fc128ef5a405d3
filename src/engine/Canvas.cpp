#include "engine/Canvas.h"

#include "engine/DrawList.h"
#include "engine/Stage.h"

namespace clinic {

Canvas::Canvas(Vec2 size) : sheet(stage().graphics().makeCanvas(size)) {}

void Canvas::stamp(const std::string& picture, float scale, std::span<const Stamp> stamps)
{
    const auto brush = stage().texture(picture);
    DrawList list(sheet->size());
    for (const auto& [centre, colour] : stamps) {
        const Transform place{{scale, 0, 0}, {0, scale, 0}, {centre - brush->size() * scale / 2.0f, 1}};
        list.addPicture(*brush, place, paintOf(colour, fullOpacity));
    }
    stage().graphics().paint(*sheet, list);
}

void Canvas::drawSelf(DrawList& list, const Transform& toWindow) const
{
    list.addPicture(*sheet, toWindow, paintOf(white, opacity()));
}

} // namespace clinic
