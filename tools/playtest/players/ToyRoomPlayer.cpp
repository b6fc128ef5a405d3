#include "playtest/players/Players.h"

#include <algorithm>
#include <array>

namespace clinic {

namespace {

struct Wish {
    const char* inBubble;
    const char* onShelf;
};

constexpr std::array wishes{
    Wish{"Last_Screen_car.png", "Last_Screen_car.png"},
    Wish{"Last_Screen_Ball.png", "Last_Screen_Ball.png"},
    Wish{"Last_Screen_Coloring_book.png", "Last_Screen_Coloring_book.png"},
    Wish{"Last_Screen_helicopter.png", "Helicopter.png"},
    Wish{"Last_Screen_Piano.png", "Last_Screen_Piano.png"},
};

int& timesServed(Child& child, const Wish& wish)
{
    return child.memory[std::string("served ") + wish.inBubble];
}

/// The sprite with that picture inside something whose own picture's name begins so, or null.
const Sprite* findInside(const Child& child, std::string_view holder, std::string_view picture)
{
    for (const Sprite* sprite : child.all(picture))
        if (const auto* parent = dynamic_cast<const Sprite*>(sprite->parent());
            parent && parent->picture().starts_with(holder))
            return sprite;
    return nullptr;
}

void serve(Child& child, const Wish& wish, const Sprite& bubble)
{
    // Counted first, because the book and the piano end the turn.
    ++timesServed(child, wish);
    child.tap(*findInside(child, "Last_Screen_Box", wish.onShelf));
    // The shelf does not answer for a toy that is still playing, but the bubble does.
    if (child.sees(bubble))
        child.tap(bubble);
    child.wait(2.5f);
    child.admire();
}

} // namespace

void playToyRoom(Child& child)
{
    child.wait(1);
    if (child.sees("Lodding_Screen.png"))
        return;

    // A request that someone else has answered comes round again, so serving whatever is asked for gets there.
    const bool allServed = std::ranges::all_of(wishes, [&](const Wish& wish) { return timesServed(child, wish) > 0; });
    if (child.sees("Quillmore_Alert_alert_popup.png")) {
        child.tap(child.find(allServed ? "Quillmore_Alert_yes_btn.png" : "Quillmore_Alert_no_btn.png"));
    } else if (allServed) {
        child.tap(child.find("BT_Back.png"));
    } else if (const Sprite* bubble = child.sees("Last_Screen_popup.png")) {
        const auto* const wish = std::ranges::find_if(
            wishes, [&](const Wish& each) { return findInside(child, bubble->picture(), each.inBubble); });
        serve(child, *wish, *bubble);
    }
}

} // namespace clinic
