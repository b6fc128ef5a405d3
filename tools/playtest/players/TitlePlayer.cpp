/*
 * Waits three seconds, then taps the ok button if it shows, or else play once the scene listens.
 */
#include "playtest/players/Players.h"

namespace clinic {

void playTitle(Child& child)
{
    child.wait(3);
    if (const auto* ok = child.sees("SplashScreen_ok_btn.png"))
        child.tap(*ok);
    else if (child.scene().listening())
        child.tap(child.find("SplashScreen_play_btn.png"));
}

} // namespace clinic
