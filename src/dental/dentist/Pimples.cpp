/*
 * Places five pimples and tracks which still need an injection. The constructor takes the stored
 * layout and stores the next; metBy finds a swollen pimple under the tip, and shrinkAway marks and
 * shrinks it. The tag changes at once but visibility only at the end, so a shrinking pimple still
 * counts for firstVisible while metBy passes it over.
 */
#include "dental/dentist/Pimples.h"

#include "engine/Stage.h"
#include "shell/Sounds.h"

#include <algorithm>
#include <array>

namespace clinic {

namespace {

constexpr int swollenTag = 1;
constexpr int injectedTag = 2;

constexpr auto layoutKey = "Swelling";

using Layout = std::array<Vec2, 5>;

constexpr std::array layouts{
    Layout{{{163, 755}, {283, 780}, {348, 750}, {452, 780}, {483, 730}}},
    Layout{{{190, 754}, {257, 729}, {309, 771}, {400, 800}, {587, 743}}},
    Layout{{{524, 744}, {441, 731}, {365, 792}, {297, 733}, {242, 758}}},
    Layout{{{305, 792}, {299, 732}, {403, 795}, {402, 737}, {348, 747}}},
};
/// For a stored value that names no layout, and is left as it is.
constexpr Layout fallback{{{155, 635}, {275, 660}, {340, 630}, {444, 660}, {475, 610}}};

Layout takeLayout()
{
    const int number = stage().settings().integer(layoutKey);
    const int count = layouts.size();
    if (number < 0 || number >= count)
        return fallback;
    // Wraps round: after 3 comes 0.
    stage().settings().setInteger(layoutKey, (number + 1) % count);
    return layouts[number];
}

} // namespace

Pimples::Pimples(Node& head)
{
    for (const Vec2 point : takeLayout())
        pimples.push_back(&head.add(sprite("Dentist_grano1.png").at(point).tagged(swollenTag)));
}

const Sprite* Pimples::firstVisible() const
{
    const auto found = std::ranges::find_if(pimples, &Node::visible);
    return found == pimples.end() ? nullptr : *found;
}

Sprite* Pimples::metBy(const Node& tip) const
{
    for (Sprite* pimple : pimples)
        if (pimple->tag() == swollenTag && tip.meets(*pimple))
            return pimple;
    return nullptr;
}

void Pimples::shrinkAway(Sprite& pimple, float seconds)
{
    pimple.setTag(injectedTag);
    pimple.run(sequence(scaleTo(seconds, 0), hide()));
    // Runs beside the shrinking and lasts 4 x 0.35 = 1.4 s, whatever the value of seconds.
    pimple.run(repeat(4, sequence(sound("Latest_Injection.mp3"), delay(0.35f))));
}

} // namespace clinic
