/*
 * Runs an examination as a chain of procedures. Each is begun here, and when the ambulance's
 * callback reports back, Complete_Task reads the current step, puts the finished tool away and
 * begins the next. The step outlives the scene: two cases store a new one before leaving for
 * another room, and the constructor uses it to tell a return from a new start.
 */
#include "arrival/PlayScreen.h"

#include "shell/InterfaceJNI.h"
#include "shell/Leaving.h"
#include "shell/SceneManager.h"

namespace clinic {

using namespace hub;

namespace {

void X_RayScreen_Call()
{
    SceneManager::OnX_Ray_Screen();
}

void MoveEarScreen()
{
    SceneManager::OnEarScreen();
}

} // namespace

PlayScreen::PlayScreen() : Scene("PlayScreen")
{
    stopAllEffects();
    addAdPanel(Edge::Bottom);
    if (isAt(Step::AfterFoot) || isAt(Step::TakeMirror) || isAt(Step::AfterEyes))
        resumeAfterRoom();
    else
        startTimer("new examination", 1.5f, [this] { CallMainMenu(); });
    InterfaceJNI::BannerShow_Footer();
}

void PlayScreen::CallMainMenu()
{
    overlay.hide();
    underWay = true;
    unloading.begin();
}

void PlayScreen::resumeAfterRoom()
{
    overlay.hide();
    underWay = true;
    unloading.skip();
    // Complete_Task has no case for TakeMirror, so the mirror is begun here. The other two steps
    // lead on to the thermometer and the glasses.
    if (isAt(Step::TakeMirror))
        mirror.begin();
    else
        Complete_Task();
}

void PlayScreen::Complete_Task()
{
    switch (currentStep()) {
    case Step::TakeStethoscope:
        stethoscope.begin();
        break;
    case Step::FirstProbeTap:
        stethoscope.putAway();
        heartMonitor.begin();
        break;
    case Step::LastHeartbeat:
        heartMonitor.putAway();
        hammer.begin();
        break;
    case Step::KneesDone:
        // Set before the scene changes, so that the next PlayScreen finds AfterFoot and goes on
        // with the thermometer. With KneesDone still set, its constructor would start a new
        // examination.
        enter(Step::AfterFoot);
        hammer.putAway(call(X_RayScreen_Call));
        break;
    case Step::AfterFoot:
        thermometer.begin();
        break;
    case Step::Reading:
        thermometer.putAway();
        mask.begin();
        break;
    case Step::Breathing:
        mask.putAway();
        injection.begin();
        break;
    case Step::Injected:
        injection.putAway();
        bandage.begin();
        break;
    case Step::TakeOtoscope:
        bandage.putAway();
        otoscope.begin();
        break;
    case Step::EarsDone:
        enter(Step::TakeMirror);
        otoscope.putAway();
        mirror.layOnTray();
        run(sequence(delay(0.5f), call(MoveEarScreen)));
        break;
    case Step::AfterEyes:
        mirror.putAway();
        glasses.begin();
        break;
    case Step::GlassesOn:
        glasses.admire();
        break;
    case Step::ToDentist:
        SceneManager::OnPlayScreen_Dentist();
        break;
    default:
        break;
    }
}

void PlayScreen::TouchOnSprite()
{
    if (tapped(backButton)) {
        CallSound(cue::back);
        titleThenAdvertisement();
    } else if (underWay) {
        // Every procedure is offered the tap, not just the current one, and in window points;
        // touchMoved hands over points in the ambulance view's space instead.
        for (Procedure* procedure : procedures)
            procedure->tap(touchPoint);
    }
}

void PlayScreen::touchMoved(const Touch& touch)
{
    if (!underWay)
        return;
    for (Procedure* procedure : procedures)
        procedure->drag(ambulance.view.fromWindow(touch.point));
}

void PlayScreen::backKeyReleased()
{
    advertisementThenTitle();
}

} // namespace clinic
