/*
 * Sets up seven pipes between two dancers and shows each played pipe with a burst of notes and a
 * briefly changed picture. The picture goes back after a set time, so the class needs no `lift` of
 * its own.
 */
#include "playroom/instruments/Pipes.h"

#include "engine/Stage.h"

#include <array>

namespace clinic {

namespace {

constexpr DancerPlan cat{"character_7_1_", 8, {50, 195}, 1};
constexpr DancerPlan puppy{"character_7_2_", 7, {955, 195}, 1};

constexpr std::array pipePlans{
    KeyPlan{{200, 6}, "Music_2_Key_1.mp3", "Music_Instrument_stick_1.png", "Music_Instrument_stick_1_band.png"},
    KeyPlan{{258, 6}, "Music_2_Key_2.mp3", "Music_Instrument_stick_2.png", "Music_Instrument_stick_2_band.png"},
    KeyPlan{{316, 6}, "Music_2_Key_3.mp3", "Music_Instrument_stick_3.png", "Music_Instrument_stick_3_band.png"},
    KeyPlan{{374, 6}, "Music_2_Key_4.mp3", "Music_Instrument_stick_4.png", "Music_Instrument_stick_4_band.png"},
    KeyPlan{{432, 6}, "Music_2_Key_5.mp3", "Music_Instrument_stick_5.png", "Music_Instrument_stick_5_band.png"},
    KeyPlan{{490, 6}, "Music_2_Key_6.mp3", "Music_Instrument_stick_6.png", "Music_Instrument_stick_6_band.png"},
    KeyPlan{{548, 6}, "Music_2_Key_7.mp3", "Music_Instrument_stick_7.png", "Music_Instrument_stick_7_band.png"},
};

} // namespace

Pipes::Pipes(Node& bandstand)
    : Instrument(bandstand, {cat, puppy},
                 sprite("Music_Instrument_instrument_2.png").at(505, 205).scaled(1.12f).opacity(0))
{
    // With this anchor a place marks the middle of the pipe's end, not its centre, so pipes of any
    // length start from the same line at y = 6.
    for (const auto& plan : pipePlans)
        keys.add(plan).setAnchor({0.5f, 0});
    // The stand is seen in front of the pipes, not behind them.
    root.add(sprite(root.picture()).at(372, 183));
}

void Pipes::showPlayed(const Key& pipe)
{
    // The burst starts a random 40 to 80 along the pipe from its end: a draw of 60 on the first
    // pipe gives {200, 66}.
    CallPartical_Music_2(pipe.plan.place + Vec2(0, stage().random().between(40, 80)));
    pipe.showPressedFor(0.25f);
}

void Pipes::CallPartical_Music_2(Vec2 point)
{
    throwParticles(point, "musicNote_1.plist", 0.725f, 1);
}

} // namespace clinic
