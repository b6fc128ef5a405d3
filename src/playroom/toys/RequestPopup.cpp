/*
 * Opens a bubble with a bounce, puts the wanted toy's picture in it and keeps that picture
 * swelling and shrinking until the bubble is next filled.
 */
#include "playroom/toys/RequestPopup.h"

#include <array>

namespace clinic {

namespace {

struct Request {
    const char* picture;
    Vec2 point{};
    float largest;
    float smallest;
};

/// In the order of `Toy`.
constexpr std::array<Request, toyCount> requests{{
    {"Last_Screen_car.png", {68, 79}, 0.55f, 0.45f},
    {"Last_Screen_Ball.png", {68, 85}, 0.6f, 0.5f},
    {"Last_Screen_Coloring_book.png", {68, 83}, 0.33f, 0.23f},
    {"Last_Screen_helicopter.png", {68, 83}, 0.6f, 0.5f},
    {"Last_Screen_Piano.png", {68, 83}, 0.35f, 0.25f},
}};

} // namespace

void RequestPopup::askFor(Toy toy)
{
    // Closing first ends an earlier opening and starts this one from nothing, even if the bubble
    // is already open.
    close();
    // Overshoot is avoided: it grows to full size, dips to 0.9 of it and returns, 0.65 seconds in
    // all.
    bubble.run(sequence(scaleTo(0.35f, openScale), scaleTo(0.15f, 0.9f * openScale), scaleTo(0.15f, openScale)));

    // `at` throws if the number of the toy has no entry.
    const auto& [picture, point, largest, smallest] = requests.at(static_cast<std::size_t>(toy));
    bubble.removeChildren();
    auto& wish = bubble.add(sprite(picture).at(point).scaled(largest));
    wish.run(forever(scaleTo(0.5f, smallest), scaleTo(0.5f, largest)));
}

void RequestPopup::close()
{
    bubble.stopActions();
    bubble.setScale(0);
}

} // namespace clinic
