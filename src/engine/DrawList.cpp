#include "engine/DrawList.h"

#include "engine/Graphics.h"

namespace clinic {

namespace {

/// A bent picture is drawn as this many cells each way.
constexpr int warpCells = 6;

bool upright(const Transform& transform)
{
    return transform[0][1] == 0 && transform[1][0] == 0;
}

} // namespace

void DrawList::clear()
{
    corners.clear();
    groups.clear();
}

void DrawList::addPicture(Texture& texture, const Transform& toWindow, Paint paint)
{
    if (paint == Paint{} || !Box{{0, 0}, texture.size()}.through(toWindow).meets(window))
        return;
    const auto [ink, solid, plain] = texture.coverage();
    if (ink.empty())
        return;
    const Mode mode = solid && paint[3] == fullOpacity ? Mode::Replace : Mode::Blend;
    if (plain)
        addPatch({nullptr, mode, clipping}, ink, texture.size(), toWindow, tinted(*plain, paint));
    else
        addPatch({&texture, mode, clipping}, ink, texture.size(), toWindow, paint);
}

bool DrawList::isCoveredBy(Texture& texture, const Transform& toWindow) const
{
    return !clipping && !warp && upright(toWindow) && Box{{0, 0}, texture.size()}.through(toWindow).contains(window) &&
           texture.coverage().solid;
}

void DrawList::addConvexShape(std::span<const Vec2> outline, const Transform& toWindow, Paint paint)
{
    const auto corner = [&](std::size_t index) { return Vertex{apply(toWindow, outline[index]), {}, paint}; };
    for (std::size_t index = 2; index < outline.size(); ++index)
        addTriangle({.clipped = clipping}, corner(0), corner(index - 1), corner(index));
}

void DrawList::beginClip(Texture& stencil, const Transform& toWindow, float threshold)
{
    addPatch({&stencil, Mode::Stencil, false, threshold}, stencil.coverage().ink, stencil.size(), toWindow,
             paintOf(white, fullOpacity));
    clipping = true;
}

void DrawList::addPatch(const Style& style, const Box& part, Vec2 whole, const Transform& toWindow, Paint paint)
{
    const int cells = warp ? warpCells : 1;
    const auto corner = [&](int column, int row) {
        const Vec2 own = part.min + part.size() * Vec2(column, row) / static_cast<float>(cells);
        const Vec2 placed = apply(toWindow, own);
        return Vertex{warp ? warp(placed) : placed, own / whole, paint};
    };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const Vertex lowerLeft = corner(column, row);
            const Vertex upperRight = corner(column + 1, row + 1);
            addTriangle(style, lowerLeft, corner(column + 1, row), upperRight);
            addTriangle(style, lowerLeft, upperRight, corner(column, row + 1));
        }
    }
}

void DrawList::addTriangle(const Style& style, const Vertex& a, const Vertex& b, const Vertex& c)
{
    if (groups.empty() || groups.back().style != style)
        groups.push_back({style, static_cast<int>(corners.size())});
    corners.insert(corners.end(), {a, b, c});
    groups.back().count += 3;
}

} // namespace clinic
