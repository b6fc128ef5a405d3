/*
 * Lets four sliders move two faint copies of a chart, and leaves the room when all are aligned or
 * the skip button is pressed. `TouchOnSprite` makes the slider under the finger `active`,
 * `touchMoved` lets it follow and tests the alignment, and `touchEnded` lets go. `All_Done` shuts
 * out touch, cheers and moves on after 1.5 seconds.
 */
#include "rooms/EyeCheckUpScreen.h"

#include "shell/InterfaceJNI.h"
#include "shell/SceneManager.h"
#include "shell/SharedState.h"

#include <algorithm>

namespace clinic {

namespace {

constexpr auto roomPicture = "EyeCheckUp_Screen_bg.png";
constexpr auto chartPicture = "EyeCheckUp_Screen_albhabet_page.png";
constexpr int ghostOpacity = 100;

/// Pushed past their ends, the two bottom sliders can overlap; a lift on both counts for the one in front.
constexpr std::array<std::size_t, 4> releaseOrder{0, 1, 3, 2};

} // namespace

EyeCheckUpScreen::EyeCheckUpScreen() : Scene("EyeCheckUpScreen")
{
    // Set on entry, so skipping and finishing resume at the same point.
    ToolIndex_Main = resume::afterEyes;

    constexpr Vec2 besideFirstSlider{143, 361};
    // The first leg ends where it starts, which holds the hand still for 0.6 seconds before it
    // moves from y = 361 to 281.
    hand.travel(besideFirstSlider, {{0.6f, besideFirstSlider}, {0.6f, besideFirstSlider - Vec2{0, 80}}});

    InterfaceJNI::IntertialCall();
    InterfaceJNI::BannerShow_Footer();
}

/// Returns the unseen container that keeps the chart and the machine together, whatever the window's shape.
Sprite& EyeCheckUpScreen::furnish()
{
    add(stretched(roomPicture));
    auto& room = add(placed(roomPicture, designCentre).opacity(0));
    room.add(sprite(chartPicture).at(317, 670));
    return room;
}

Sprite* EyeCheckUpScreen::addGhost(Vec2 place)
{
    return &container.add(sprite(chartPicture).at(place).opacity(ghostOpacity));
}

void EyeCheckUpScreen::TouchOnSprite()
{
    const auto grabbed = std::ranges::find_if(sliders, [this](auto& slider) { return slider.answers(touchPoint); });
    if (grabbed != sliders.end()) {
        // This points into `sliders`, so that vector must not grow or shrink while a slider is
        // active.
        active = &*grabbed;
        hand.dismiss();
        whirr.start(cue::taken);
    }

    if (skipButton.press(touchPoint))
        SceneManager::OnPlayScreen();
}

void EyeCheckUpScreen::touchMoved(const Touch& touch)
{
    if (!active || !active->answers(touch.point))
        return;

    // During a drag only the ghosts that this slider drives are seen; `touchEnded` brings both
    // back.
    for (Sprite* ghost : ghosts)
        ghost->setOpacity(active->drives(*ghost) ? ghostOpacity : 0);
    active->follow(touch.point);

    // Tested after the slider has followed, so the move that brings the last one into line
    // finishes the game without waiting for a lift.
    if (std::ranges::all_of(sliders, &ChartSlider::aligned))
        All_Done();
}

void EyeCheckUpScreen::touchEnded(const Touch& touch)
{
    // With the finger over both 2 and 3, the search meets 3 first and releases that one.
    const auto released =
        std::ranges::find_if(releaseOrder, [&](std::size_t index) { return sliders[index].isUnder(touch.point); });
    if (released != releaseOrder.end())
        release(sliders[*released]);

    // Sound and ghosts are put back even when the finger lifts away from the sliders.
    silence();
    for (Sprite* ghost : ghosts)
        ghost->setOpacity(ghostOpacity);
}

void EyeCheckUpScreen::release(ChartSlider& slider)
{
    active = nullptr;
    silence();
    slider.keepInSlot();
}

void EyeCheckUpScreen::silence()
{
    whirr.stop();
    stopAllEffects();
}

void EyeCheckUpScreen::All_Done()
{
    silence();
    // Without this, another move during the 1.5 seconds could find the sliders still aligned and
    // finish a second time.
    TouchEnable(false);
    for (Sprite* ghost : ghosts)
        ghost->hide();
    CallSound(cue::cheer);
    run(sequence(delay(1.5f), call([this] { CAll_NextScreen(); })));
}

void EyeCheckUpScreen::CAll_NextScreen()
{
    TouchEnable(true);
    SceneManager::OnPlayScreen();
}

} // namespace clinic
