/*
 * Gives a saxophone five buttons that dip when struck, along with the bell. Both `tap` and
 * `showPlayed` end in `press`, which throws the notes and runs the dips; they differ in what they
 * ask to happen once the button is up. A tap sounds the button itself and shuts out touch first,
 * then relies on that closing action to let touch in again.
 */
#include "playroom/instruments/Saxophone.h"

#include <array>

namespace clinic {

namespace {

constexpr DancerPlan lion{"instrument_3_", 9, {900, 200}, 0.9f};

struct ButtonPlan {
    KeyPlan key;
    Vec2 pressedPlace;
};

// `press` looks up the pressed place by the key's index, so the keys must be added in this order,
// without gaps.
constexpr std::array buttonPlans{
    ButtonPlan{{{90, 279}, "Music_3_Key_1.mp3", "Music_Instrument_button_7_1.png"}, {92, 275}},
    ButtonPlan{{{179, 302}, "Music_3_Key_2.mp3", "Music_Instrument_button_7_2.png"}, {181, 299}},
    ButtonPlan{{{268, 283}, "Music_3_Key_3.mp3", "Music_Instrument_button_7_3.png"}, {265, 275}},
    ButtonPlan{{{332, 232}, "Music_3_Key_4.mp3", "Music_Instrument_button_7_4.png"}, {328, 225}},
    ButtonPlan{{{400, 189}, "Music_3_Key_5.mp3", "Music_Instrument_button_7_5.png"}, {400, 185}},
};

constexpr Vec2 bellPlace{521, 320};
constexpr Vec2 dippedBellPlace{521, 310};
constexpr std::array<Vec2, 2> bellMouth{{{483, 330}, {550, 317}}};

// Goes down and back in 0.15 seconds each, 0.3 in all. The targets are absolute, so the sprite
// ends at `rest` and at full size wherever it was when the dip began.
Action dip(Vec2 rest, Vec2 down, float squash)
{
    constexpr float seconds = 0.15f;
    return sequence(together(moveTo(seconds, down), scaleTo(seconds, {1, squash})),
                    together(moveTo(seconds, rest), scaleTo(seconds, 1)));
}

} // namespace

Saxophone::Saxophone(Scene& scene, Node& bandstand)
    : Instrument(bandstand, {lion}, sprite("Music_Instrument_instrument_Main_1.png").at(380, 215).scaled(1.135f)),
      scene(scene)
{
    root.add(sprite(root.picture()).at(330, 196));
    for (const auto& plan : buttonPlans)
        keys.add(plan.key);
    bell = &root.add(sprite("Music_Instrument_instrument_2_seprated.png").at(bellPlace));
}

void Saxophone::tap(Vec2 point)
{
    keys.answerEvery(point, [this](const Key& button) {
        soundKey(button);
        scene.TouchEnable(false);
        // Touch returns and the dancers freeze only after the button's dip, since both hang on the
        // end of its sequence.
        press(button, sequence(scene.enableTouch(), call([this] { Call_Ended(); })));
    });
}

void Saxophone::showPlayed(const Key& button)
{
    // Here the dancers are not frozen when the button comes up, unlike after a tap.
    press(button, scene.enableTouch());
}

void Saxophone::press(const Key& button, const Action& whenUp)
{
    for (const Vec2 point : bellMouth)
        CallPartical_Music_3(point);
    button.sprite.run(sequence(dip(button.plan.place, buttonPlans[button.index].pressedPlace, 0.9f), whenUp));
    bell->run(dip(bellPlace, dippedBellPlace, 0.95f));
}

void Saxophone::CallPartical_Music_3(Vec2 point)
{
    throwParticles(point, "musicNote_1.plist", 0.725f, 1);
}

} // namespace clinic
