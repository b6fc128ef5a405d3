#include "arrival/PlayScreen.h"

#include "shell/InterfaceJNI.h"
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
    begin(unloading);
}

void PlayScreen::resumeAfterRoom()
{
    overlay.hide();
    unloading.skip();
    if (isAt(Step::TakeMirror))
        begin(mirror);
    else
        Complete_Task();
}

void PlayScreen::Complete_Task()
{
    switch (currentStep()) {
    case Step::TakeStethoscope:
        begin(stethoscope);
        break;
    case Step::FirstProbeTap:
        stethoscope.putAway();
        begin(heartMonitor);
        break;
    case Step::LastHeartbeat:
        heartMonitor.putAway();
        begin(hammer);
        break;
    case Step::KneesDone:
        enter(Step::AfterFoot);
        hammer.putAway(call(X_RayScreen_Call));
        break;
    case Step::AfterFoot:
        begin(thermometer);
        break;
    case Step::Reading:
        thermometer.putAway();
        begin(mask);
        break;
    case Step::Breathing:
        mask.putAway();
        begin(injection);
        break;
    case Step::Injected:
        injection.putAway();
        begin(bandage);
        break;
    case Step::TakeOtoscope:
        bandage.putAway();
        begin(otoscope);
        break;
    case Step::EarsDone:
        enter(Step::TakeMirror);
        otoscope.putAway();
        mirror.layOnTray();
        run(sequence(delay(0.5f), call(MoveEarScreen)));
        break;
    case Step::AfterEyes:
        mirror.putAway();
        begin(glasses);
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

void PlayScreen::begin(Procedure& procedure)
{
    current = &procedure;
    procedure.begin();
}

void PlayScreen::TouchOnSprite()
{
    if (tapped(backButton)) {
        CallSound("MenuOpen.mp3");
        SceneManager::OnMainMenu();
        InterfaceJNI::IntertialCall();
    } else if (current) {
        current->tap(touchPoint);
    }
}

void PlayScreen::touchMoved(const Touch& touch)
{
    if (current)
        current->drag(ambulance.view.fromWindow(touch.point));
}

void PlayScreen::backKeyReleased()
{
    InterfaceJNI::IntertialCall();
    SceneManager::OnMainMenu();
}

} // namespace clinic
