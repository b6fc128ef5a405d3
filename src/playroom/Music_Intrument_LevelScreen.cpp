/*
 * Lets seven instrument icons pop in one after another, and turns a tap on one into the number
 * that `Music_Index` carries to the instrument scene. A touch is offered to the back, more-games
 * and like buttons first, and reaches the icons only when none of them was tapped. The icon list
 * ties the halves together: `addIcons` pairs each sprite with its number from the table, and
 * `chooseInstrument` reads the pairs back.
 */
#include "playroom/Music_Intrument_LevelScreen.h"

#include "engine/Stage.h"
#include "shell/InterfaceJNI.h"
#include "shell/SceneManager.h"
#include "shell/SharedState.h"

#include <array>

namespace clinic {

namespace {

struct IconPlan {
    const char* picture;
    Vec2 place;
    float popInDelay;
    int instrument; ///< For `Music_Index`.
};

constexpr std::array iconPlans{
    IconPlan{"Level_Screen_icon1.png", {400, 960}, 0, 5},     // piano
    IconPlan{"Level_Screen_icon7.png", {400, 695}, 0.15f, 1}, // keyboard
    IconPlan{"Level_Screen_icon6.png", {400, 430}, 0.25f, 2}, // pipes
    IconPlan{"Level_Screen_icon5.png", {400, 165}, 0.35f, 3}, // saxophone
    IconPlan{"Level_Screen_icon2.png", {170, 837}, 0.45f, 4}, // xylophone
    IconPlan{"Level_Screen_icon4.png", {170, 572}, 0.55f, 6}, // drum kit
    IconPlan{"Level_Screen_icon3.png", {170, 272}, 0.65f, 8}, // banjo
};

} // namespace

Music_Intrument_LevelScreen::Music_Intrument_LevelScreen() : Scene("Music_Intrument_LevelScreen")
{
    // An instrument leaves the music paused.
    if (stage().settings().flag(stored::musicOn))
        stage().audio().resumeMusic();
    InterfaceJNI::BannerHide();
}

// Runs while the members are being initialised, before `moreGamesButton` exists, so it must not
// touch that one.
std::vector<Music_Intrument_LevelScreen::Icon> Music_Intrument_LevelScreen::addIcons()
{
    const float fullSize = 0.9f * uniformScale;
    // Grows, dips and settles in 0.25 + 0.15 + 0.15 = 0.55 s, so the last icon, delayed by 0.65 s,
    // is at rest after 1.2 s.
    const auto popIn =
        sequence(scaleTo(0.25f, fullSize), scaleTo(0.15f, 0.8f * uniformScale), scaleTo(0.15f, fullSize));

    std::vector<Icon> added;
    for (const auto& plan : iconPlans) {
        auto& icon = add(placed(plan.picture, plan.place).scaled(0).rotated(90).z(1));
        icon.run(sequence(delay(plan.popInDelay), popIn));
        added.push_back({icon, plan.instrument});
    }
    return added;
}

void Music_Intrument_LevelScreen::TouchOnSprite()
{
    if (tapped(backButton)) {
        stopAllEffects();
        CallSound(cue::back);
        SceneManager::OnLastScreen();
    } else if (tapped(moreGamesButton)) {
        stopAllEffects();
        CallSound(cue::button);
        InterfaceJNI::MoreGame();
    } else if (tapped(likeButton)) {
        stopAllEffects();
        CallSound(cue::button);
        InterfaceJNI::RateGame();
    } else {
        chooseInstrument();
    }
}

void Music_Intrument_LevelScreen::chooseInstrument()
{
    for (const auto& icon : icons) {
        if (tapped(icon.sprite)) {
            CallSound(cue::button);
            // Set before the scene is opened, since that call takes no argument.
            Music_Index = icon.instrument;
            SceneManager::OnMusic_Intrument();
            return;
        }
    }
}

void Music_Intrument_LevelScreen::backKeyReleased()
{
    SceneManager::OnLastScreen();
}

} // namespace clinic
