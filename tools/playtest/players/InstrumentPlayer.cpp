#include "playtest/players/Players.h"

namespace clinic {

namespace {

constexpr int soundedTag = 2;
/// A corner of the window that no instrument reaches.
constexpr Vec2 emptyFloor{1, 1};

/// The keys and tone buttons: whatever has a tag and lies on the instrument that the bandstand shows.
std::vector<const Node*> keysSeenBy(const Child& child)
{
    const Node& bandstand = child.find("Music_Instrument_phone.png");
    std::vector<const Node*> keys;
    bandstand.visit([&](const Node& node) {
        if (node.shown() && node.tag() > 0 && node.parent()->parent() == &bandstand)
            keys.push_back(&node);
    });
    return keys;
}

void letTheNoteRing(Child& child)
{
    do
        child.wait(0.2f);
    while (!child.scene().listening());
}

void slideOnto(Child& child, const Node& key)
{
    child.slideTo(centreOf(key));
    // A key on the way may have shut out touch before the finger got here.
    const bool sounded = key.tag() == soundedTag;
    letTheNoteRing(child);
    if (!sounded) {
        child.moveTo(centreOf(key));
        letTheNoteRing(child);
    }
}

} // namespace

void playInstrument(Child& child)
{
    const auto keys = keysSeenBy(child);
    letTheNoteRing(child);
    for (const Node* key : keys) {
        child.tap(*key);
        letTheNoteRing(child);
    }

    child.press(emptyFloor);
    for (const Node* key : keys)
        slideOnto(child, *key);
    child.lift();

    child.tap(child.find("Level_Screen_back_btn.png"));
}

} // namespace clinic
