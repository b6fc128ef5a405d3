/*
 * Plays one turn of packing or unpacking the bag. With no tool in view and no silhouette waiting,
 * it taps where the hint hand points; otherwise it drags from the tool, or from the tray, to the
 * silhouette. Nothing is remembered between calls, so each turn starts from what the scene shows.
 */
#include "playtest/players/Players.h"

#include <array>

namespace clinic {

namespace {

constexpr std::array toolPictures{"Tool5.png",     "Tool7.png", "Tool9.png",      "Tool4.png", "Stethoscope_Tray.png",
                                  "Tool3Icon.png", "Tool8.png", "Tool1_Tray.png", "Tool6.png"};

/// In the hand's own picture.
constexpr Vec2 fingertip{15, 25};

const Sprite* toolInBag(const Child& child)
{
    for (const auto* picture : toolPictures)
        if (const Sprite& tool = child.find(picture); tool.shown())
            return &tool;
    return nullptr;
}

const Sprite* waitingSilhouette(const Child& child)
{
    // The last sprite with a picture counts as its silhouette, so every picture in the list must
    // be in the scene at least once. One that is shown but has faded to zero opacity is passed
    // over.
    for (const auto* picture : toolPictures)
        if (const Sprite* silhouette = child.all(picture).back(); silhouette->shown() && silhouette->opacity() > 0)
            return silhouette;
    return nullptr;
}

bool trayIsReady(Child& child)
{
    // Compares the tray's place before and after 0.3 seconds, so a tray that is still sliding is
    // not pressed.
    const Sprite& tray = child.find("Tray.png");
    const Vec2 before = tray.position();
    child.wait(0.3f);
    return child.sees(tray) && tray.position() == before;
}

} // namespace

void playBag(Child& child)
{
    if (!child.scene().listening() || child.sees("Lodding_Screen.png"))
        return;

    const Sprite* tool = toolInBag(child);
    if (!tool && !waitingSilhouette(child)) {
        if (const Sprite* hand = child.sees("Hand1.png")) {
            child.tap(apply(hand->toWindow(), fingertip));
            child.wait(0.1f);
        }
    } else if (trayIsReady(child)) {
        child.press(centreOf(tool ? *tool : child.find("Tray.png")));
        child.admire();
        // Looked up only after the press, so the drag goes to whichever silhouette shows by then;
        // if there is none, the finger lifts where it went down.
        if (const Sprite* silhouette = waitingSilhouette(child))
            child.slideTo(centreOf(*silhouette));
        child.lift();
    }
}

} // namespace clinic
