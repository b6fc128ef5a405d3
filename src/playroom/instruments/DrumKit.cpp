/*
 * Plays drums, cymbals and pedals from one list of keys, told apart by index alone: the
 * constructor adds them in that order, and `showPlayed` chooses the answer by range. A drum or
 * cymbal shuts out touch, shakes, then lets touch in again and rearms the keys. A pedal only
 * changes its picture, and comes up when the finger lifts from it. As the keys do not rearm each
 * other, a slide back over a piece stays silent until the next rest.
 */
#include "playroom/instruments/DrumKit.h"

#include <array>

namespace clinic {

namespace {

constexpr DancerPlan monkey{"instrument_4_", 10, {490, 400}, 0.85f};

struct Layer {
    Vec2 place;
    const char* picture;
};

struct DrumPlan {
    KeyPlan shell;
    Layer skin;
    Layer hoop;
};

constexpr std::array drumPlans{
    DrumPlan{{{377, 277}, "Music_6_Key_1.mp3", "Music_Instrument_darkblue_dish_back.png"},
             {{377, 287}, "Music_Instrument_darkblue_dish_back_front_seprated.png"},
             {{377, 277}, "Music_Instrument_darkblue_dish_back_clips.png"}},
    DrumPlan{{{456, 122}, "Music_6_Key_4.mp3", "Music_Instrument_green_dish_back.png"},
             {{459, 131}, "Music_Instrument_green_dish_front_seprated.png"},
             {{453, 121}, "Music_Instrument_green_dish_clips.png"}},
    DrumPlan{{{299, 161}, "Music_6_Key_3.mp3", "Music_Instrument_orange_dish_back.png"},
             {{302, 169}, "Music_Instrument_orange_dish_front_seprated.png"},
             {{300, 161}, "Music_Instrument_orange_dish_back_clip.png"}},
    DrumPlan{{{210, 284}, "Music_6_Key_6.mp3", "Music_Instrument_red_dish_back.png"},
             {{215, 299}, "Music_Instrument_red_dish_front_seprated.png"},
             {{212, 284}, "Music_Instrument_red_dish_back_clip.png"}},
    DrumPlan{{{144, 130}, "Music_6_Key_10.mp3", "Music_Instrument_blue_dish_back.png"},
             {{145, 141}, "Music_Instrument_blue_dish_front_seprated.png"},
             {{145, 130}, "Music_Instrument_blue_dish_back_clip.png"}},
};

struct CymbalPlan {
    KeyPlan key;
    const char* flash;
};

constexpr std::array cymbalPlans{
    CymbalPlan{{{586, 158}, "Music_6_Key_7.mp3", "Music_Instrument_yellow_1.png"}, "Music_Instrument_White_Big.png"},
    CymbalPlan{{{497, 278}, "Music_6_Key_8.mp3", "Music_Instrument_yellow_3.png"}, "Music_Instrument_White_Small.png"},
    CymbalPlan{{{13, 158}, "Music_6_Key_7.mp3", "Music_Instrument_yellow_1.png"}, "Music_Instrument_White_Big.png"},
    CymbalPlan{{{99, 278}, "Music_6_Key_8.mp3", "Music_Instrument_yellow_3.png"}, "Music_Instrument_White_Small.png"},
};

// Only the pedals have a pressed picture. For drums and cymbals it is null, so `showPressed` is
// kept to keys from `firstPedal` on.
constexpr std::array pedalPlans{
    KeyPlan{{332, 57}, "Music_6_Key_5.mp3", "Music_Instrument_blue_button_1.png", "Music_Instrument_blue_button_2.png"},
    KeyPlan{{260, 57}, "Music_6_Key_5.mp3", "Music_Instrument_blue_button_1.png", "Music_Instrument_blue_button_2.png"},
};

// With these tables, keys 0 to 4 are drums, 5 to 8 cymbals, and 9 and 10 pedals.
constexpr std::size_t firstCymbal = drumPlans.size();
constexpr std::size_t firstPedal = firstCymbal + cymbalPlans.size();

} // namespace

DrumKit::DrumKit(Scene& scene, Node& bandstand)
    : Instrument(bandstand, {monkey},
                 sprite("Music_Instrument_instrument_Main_1.png").at(535, 200).scaled(1.125f).opacity(0),
                 Keys::Rearming::AllAtOnce),
      scene(scene)
{
    for (const auto& [shell, skin, hoop] : drumPlans) {
        keys.add(shell);
        // The skin goes on before the hoop, as a braced list is evaluated from left to right. A
        // drum's place in `heads` equals its key's index only because the drums are added first.
        heads.push_back({root.add(sprite(skin.picture).at(skin.place)), root.add(sprite(hoop.picture).at(hoop.place))});
    }
    for (const auto& plan : cymbalPlans)
        keys.add(plan.key);
    for (const auto& plan : pedalPlans)
        keys.add(plan);
}

void DrumKit::lift(Vec2 point)
{
    comeToRest();
    // A pedal that the finger has slid off stays down.
    keys.answerEvery(point, [](const Key& piece) {
        if (piece.index >= firstPedal)
            piece.showPressed(false);
    });
}

void DrumKit::showPlayed(const Key& piece)
{
    // Key 6, for example, is past the 5 drums and below 9, so it takes the flash of cymbal row 6 -
    // 5 = 1.
    if (piece.index < firstCymbal)
        beat(piece.sprite, heads[piece.index]);
    else if (piece.index < firstPedal)
        clash(piece.sprite, cymbalPlans[piece.index - firstCymbal].flash);
    else
        piece.showPressed(true);
}

void DrumKit::beat(Sprite& shell, const DrumHead& head)
{
    shell.run(sequence(scaleTo(0.17f, 0.96f), scaleTo(0.15f, 1)));
    head.skin.run(sequence(scaleTo(0.17f, 0.85f), scaleTo(0.15f, 1)));
    // Only the hoop carries the touch lock, so touch is back after 0.3 s, just before the shell
    // and the skin settle at 0.32 s.
    shutOutTouchDuring(head.hoop, sequence(scaleTo(0.15f, 0.9459f), scaleTo(0.15f, 1)));
}

void DrumKit::clash(Sprite& cymbal, const std::string& flashPicture)
{
    // Each clash makes a flash of its own, which removes itself after the 0.23 s fade, so they do
    // not pile up on the body.
    auto& flash = root.add(sprite(flashPicture).at(cymbal.position()).scaled(0));
    flash.run(sequence(together(scaleTo(0.2f, 1), fadeOut(0.23f)), removeSelf()));
    shutOutTouchDuring(cymbal, repeat(2, sequence(scaleTo(0.1f, 0.89f), scaleTo(0.1f, 1))));
}

void DrumKit::shutOutTouchDuring(Sprite& piece, const Action& shake)
{
    // Touch comes back only at the end of the sequence, so code that stops the piece's actions
    // early would leave it shut out. The rearming is part of the sequence because a lift cannot be
    // counted on while touch is off.
    scene.TouchEnable(false);
    piece.run(sequence(shake, scene.enableTouch(), call([this] { Reset_Music_6(); })));
}

} // namespace clinic
