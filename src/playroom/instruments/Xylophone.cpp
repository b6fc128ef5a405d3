/*
 * Lays out eight bars and keeps their pictures in step with the playing. A struck bar reaches
 * `showPlayed`, which throws particles and redraws the bars; `lift` brings the instrument to rest
 * and redraws them again.
 */
#include "playroom/instruments/Xylophone.h"

#include <array>

namespace clinic {

namespace {

constexpr DancerPlan fox{"charcater_2_", 11, {85, 180}, 0.9f};

/// There are seven sounds: the last bar shares the second's.
constexpr std::array barPlans{
    KeyPlan{{900, 220}, "Music_4_Key_1.mp3", "Music_Instrument_switch_1_on.png", "Music_Instrument_switch_1_off.png"},
    KeyPlan{{785, 220}, "Music_4_Key_2.mp3", "Music_Instrument_switch_2_on.png", "Music_Instrument_switch_2_off.png"},
    KeyPlan{{670, 220}, "Music_4_Key_3.mp3", "Music_Instrument_switch_3_on.png", "Music_Instrument_switch_3_off.png"},
    KeyPlan{{555, 220}, "Music_4_Key_4.mp3", "Music_Instrument_switch_4_on.png", "Music_Instrument_switch_4_off.png"},
    KeyPlan{{445, 220}, "Music_4_Key_5.mp3", "Music_Instrument_switch_5_on.png", "Music_Instrument_switch_5_off.png"},
    KeyPlan{{333, 220}, "Music_4_Key_6.mp3", "Music_Instrument_switch_6_on.png", "Music_Instrument_switch_6_off.png"},
    KeyPlan{{220, 220}, "Music_4_Key_7.mp3", "Music_Instrument_switch_7_on.png", "Music_Instrument_switch_7_off.png"},
    KeyPlan{{110, 220}, "Music_4_Key_2.mp3", "Music_Instrument_switch_8_on.png", "Music_Instrument_switch_8_off.png"},
};

} // namespace

Xylophone::Xylophone(Node& bandstand)
    : Instrument(bandstand, {fox}, sprite("Music_Instrument_zylophone_back.png").at(640, 245).scaled(0.8f))
{
    // The plans run from x = 900 down to x = 110, so the first key is the rightmost bar and the
    // last key the leftmost.
    for (const auto& plan : barPlans)
        keys.add(plan);
}

void Xylophone::lift(Vec2 /*point*/)
{
    // Coming to rest must go before the redraw, or the pictures would still show the state from
    // before the lift.
    comeToRest();
    keys.showWhichAreDown();
}

void Xylophone::showPlayed(const Key& bar)
{
    CallPartical_Music_4(bar.plan.place);
    // No timer puts the picture back here. The bars are redrawn as a whole when another one is
    // played or the finger lifts.
    keys.showWhichAreDown();
}

void Xylophone::CallPartical_Music_4(Vec2 point)
{
    throwParticles(point, "correct_shape8.plist", 0.5f, 0.7f);
}

} // namespace clinic
