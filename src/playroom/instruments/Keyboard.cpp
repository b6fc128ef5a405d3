/*
 * Plays five keys that a tap and a slide treat differently. A tap ignores the arming, shuts out
 * touch and brings the instrument to rest once the key is up; a slide comes through the base class
 * and shuts out touch only for the sticky key. Both end in `press`, which is handed the action to
 * run when the key has risen.
 */
#include "playroom/instruments/Keyboard.h"

#include <array>

namespace clinic {

namespace {

constexpr DancerPlan bunny{"character_5_", 6, {910, 195}, 0.95f};

constexpr std::array keyPlans{
    KeyPlan{{597, 190}, "Music_1_Key_1.mp3", "Music_Instrument_button_1.png"},
    KeyPlan{{492, 190}, "Music_1_Key_2.mp3", "Music_Instrument_button_2.png"},
    KeyPlan{{385, 190}, "Music_1_Key_3.mp3", "Music_Instrument_button_3.png"},
    KeyPlan{{278, 190}, "Music_1_Key_4.mp3", "Music_Instrument_button_4.png"},
    KeyPlan{{175, 190}, "Music_1_Key_5.mp3", "Music_Instrument_button_5.png"},
};
/// Key 4 shuts out touch even when a slide sounds it.
constexpr std::size_t stickyKey = 3;

constexpr std::array<Vec2, 2> horns{{{805, 200}, {805, 95}}};
constexpr float flashRowY = 230;
constexpr int flashOpacity = 100;
constexpr float pressSeconds = 0.35f;

} // namespace

Keyboard::Keyboard(Scene& scene, Node& bandstand)
    : Instrument(bandstand, {bunny}, sprite("Music_Instrument_instrument_1.png").at(360, 200).scaled(0.85f)),
      scene(scene)
{
    // Anchored at the foot, so the squash lowers the top and leaves the foot in place.
    for (const auto& plan : keyPlans)
        keys.add(plan).setAnchor({0.5f, 0});
    for (const auto& plan : keyPlans) {
        const Vec2 place{plan.place.x, flashRowY};
        auto& flash = root.add(sprite("Music_Instrument_button_white.png").at(place).scaled(0).opacity(flashOpacity));
        // Filled in the order of the keys, so that `press` can find a flash by the key's index.
        flashes.push_back(&flash);
    }
}

void Keyboard::tap(Vec2 point)
{
    keys.answerEvery(point, [this](const Key& key) {
        soundKey(key);
        scene.TouchEnable(false);
        press(key, sequence(scene.enableTouch(), call([this] { Call_Ended(); })));
    });
}

void Keyboard::showPlayed(const Key& key)
{
    if (key.index == stickyKey)
        scene.TouchEnable(false);
    press(key, scene.enableTouch());
}

void Keyboard::press(const Key& key, const Action& whenUp)
{
    for (const Vec2 horn : horns)
        CallPartical_Music_1(horn);

    auto& flash = *flashes[key.index];
    // The last press left the flash faded out and at full size, so both are put back before it
    // runs again.
    flash.setOpacity(flashOpacity);
    flash.setScale(0);
    flash.run(together(scaleTo(pressSeconds, 1), fadeOut(0.45f)));

    const auto squash = sequence(scaleTo(pressSeconds / 2, {1, 0.9f}), scaleTo(pressSeconds / 2, 1));
    key.sprite.run(sequence(squash, whenUp));
    // The overlay moves with the key but goes without `whenUp`, which is to run once for each
    // press, after 0.35 s.
    overlay.run(squash);
}

void Keyboard::CallPartical_Music_1(Vec2 point)
{
    throwParticles(point, "musicNote_1.plist", 0.725f, 1.5f);
}

} // namespace clinic
