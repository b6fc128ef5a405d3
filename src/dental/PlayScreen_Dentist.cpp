/*
 * Runs the dentist scene as a chain of steps held in `step`. The methods that bring a tool set its
 * step and slide it in, and slideIn gives touch back and shows the hint on arrival. When a task is
 * finished, Complete_Task looks at the step and starts what follows, often from the end of a
 * sequence. Set `step` before completeTask or showHint runs, since both act on the value it has at
 * that moment.
 */
#include "dental/PlayScreen_Dentist.h"

#include "shell/InterfaceJNI.h"
#include "shell/SceneManager.h"

namespace clinic {

PlayScreen_Dentist::PlayScreen_Dentist() : DentalScene("PlayScreen_Dentist", DentalFace::Visit::Dentist)
{
    auto& bit = drill.add(sprite("drill_1_New.png").at(89, 726));
    bit.run(forever(animate({"drill_2_New.png", "drill_3_New.png", "drill_4_New.png", "drill_1_New.png"}, 0.05f)));

    TouchEnable(false);
    // The syringe starts in at 2.7 s, 0.3 s before the loading overlay goes, so it is already
    // moving when the scene is uncovered.
    startTimer("Injection_Call_Enter", 2.7f, [this] { Injection_Call_Enter(); });
    startTimer("Hide_Call_Loading", 3, [this] { Hide_Call_Loading(); });

    InterfaceJNI::BannerShow_Header();
    InterfaceJNI::IntertialCall();
}

// Called by the initializer of `pliers`, before the constructor body. It reads `cavities`, which
// must therefore stay declared ahead of `pliers`.
const BlackTooth& PlayScreen_Dentist::Show_Black_Teeth()
{
    const auto& blackTooth = BlackTooth::choose(cavities);
    blackTooth.afflict(face);
    return blackTooth;
}

void PlayScreen_Dentist::Hide_Call_Loading()
{
    TouchEnable(true);
    loadingOverlay.hide();
}

// Sets the starting point itself, so where the tool was parked does not matter: the drill is built
// at x 1200 but enters from -800.
void PlayScreen_Dentist::slideIn(Sprite& tool, Vec2 from, Vec2 to, float seconds)
{
    TouchEnable(false);
    tool.setPosition(from);
    tool.run(sequence(moveTo(seconds, to), enableTouch(), showHint()));
}

void PlayScreen_Dentist::Injection_Call_Enter()
{
    step = Step::TakeSyringe;
    instructions.slideIn("New_Alert_Injection.png");
    slideIn(syringe.holder, {1800, 265}, {180, 265}, 0.75f);
    syringe.holder.run(sequence(delay(0.6f), sound("macarons_put_in_plate.mp3")));
}

// Handles one pimple. Touch stays off while it shrinks and the plunger moves; it comes back after
// the stroke, or through finishInjections when the syringe is nearly full.
void PlayScreen_Dentist::Injection_Call_Process(Sprite& pimple)
{
    TouchEnable(false);
    Pimples::shrinkAway(pimple, Syringe::strokeSeconds);
    if (syringe.nearlyFull())
        finishInjections();
    else
        syringe.pullPlunger(sequence(enableTouch(), showHint(), restEyes()));
}

void PlayScreen_Dentist::finishInjections()
{
    step = Step::Injected;
    syringe.pullPlunger();
    auto& holder = syringe.holder;
    // These sequences run side by side. Touch and Complete_Task come after 2 s, and the Injected
    // case waits 0.8 s more, so the pliers start in at 2.8 s without waiting for the syringe's
    // slow 3.5 s exit.
    holder.run(sequence(delay(Syringe::strokeSeconds), moveTo(3.5f, holder.position() + Vec2{1200, 0})));
    holder.run(sequence(delay(2), enableTouch(), completeTask()));
    run(sequence(delay(0.4f), sound("done.mp3"), delay(0.6f), sound(cue::chime),
                 burst(GetPositionMin(designCentre), cue::finale), restEyes()));
    instructions.slideOut(1);
}

void PlayScreen_Dentist::Pakkad_Call_Enter()
{
    step = Step::TakePliers;
    instructions.slideIn("New_Alert_Pakked.png", 0.3f);
    slideIn(pliers.tool, {1800, 295}, {360, 295});
}

void PlayScreen_Dentist::carryBlackToothOff()
{
    // The step moves on before the pliers leave, so that the completeTask ending their exit lands
    // in the SetTooth case and brings the clean tooth. Touch stays off through both slides, until
    // slideIn restores it.
    step = Step::SetTooth;
    TouchEnable(false);
    const Vec2 away{toolParking.x, pliers.tool.position().y + 70};
    pliers.tool.run(sequence(delay(1), moveTo(0.8f, away), completeTask()));
}

void PlayScreen_Dentist::bringCleanTooth()
{
    // Moves the tip far from the mouth, so that the place where the last drag left it cannot count
    // as touching anything there.
    toolTip.setPosition({1000, 10000});
    pliers.takeCleanTooth();
    slideIn(pliers.tool, {1800, 405}, {360, 405}, 1);
}

void PlayScreen_Dentist::Drill_Call_Enter()
{
    step = Step::TakeDrill;
    instructions.slideIn("New_Alert_Drill.png");
    slideIn(drill, {-800, 285}, {400, 285});
}

void PlayScreen_Dentist::bringSpatula()
{
    step = Step::TakeSpatula;
    instructions.changeTo("New_Alert_Drill_After.png");
    slideIn(spatula, {1800, 280}, {370, 280});
}

void PlayScreen_Dentist::LoadRemove_Dust_Call()
{
    step = Step::TakeHandTool;
    instructions.slideIn("Remove_Dust_icon_1.png");
    specks.openHand();
    slideIn(handTool, toolParking, {320, 325});
}

void PlayScreen_Dentist::DustRemoverRest_Call()
{
    specks.openHand();
    // While a speck remains the step is unchanged and the player carries on; the tool leaves, and
    // the scene ends, once none is visible.
    if (specks.firstVisible()) {
        TouchEnable(true);
        return;
    }
    Eye_Animation_Call();
    step = Step::Done;
    handTool.run(sequence(moveTo(0.85f, {-200, handTool.position().y}), enableTouch(), completeTask()));
}

void PlayScreen_Dentist::Complete_Task()
{
    Eye_Animation_Call();
    switch (step) {
    case Step::Injected:
        run(sequence(delay(0.8f), call([this] { Pakkad_Call_Enter(); })));
        break;
    case Step::ToothPulled:
        carryBlackToothOff();
        break;
    case Step::SetTooth:
        bringCleanTooth();
        break;
    case Step::ToothSet:
        // PliersLeaving has no case here, so a further Complete_Task during the exit does nothing
        // and cannot bring the drill twice.
        step = Step::PliersLeaving;
        celebrateAt(pliers.tooth.position());
        pliers.tool.run(sequence(leaving(pliers.tool), call([this] { Drill_Call_Enter(); })));
        break;
    case Step::Drilled:
        RandomSound();
        drill.run(leaving(drill));
        bringSpatula();
        break;
    case Step::Filled:
        step = Step::SpatulaLeaving;
        spatula.run(sequence(leaving(spatula), completeTask()));
        break;
    case Step::SpatulaLeaving:
        LoadRemove_Dust_Call();
        break;
    case Step::Done:
        SceneManager::OnPlayScreen_Extra_Tools();
        break;
    default:
        break;
    }
}

const Sprite* PlayScreen_Dentist::nextTarget() const
{
    switch (step) {
    case Step::Inject:
        return pimples.firstVisible();
    case Step::PullTooth:
    case Step::SetTooth:
        return &pliers.tooth;
    case Step::Drill:
        return cavities.firstShortOf(Cavities::Drilled);
    case Step::Fill:
        return cavities.firstShortOf(Cavities::Filled);
    case Step::PickDust:
        return specks.firstVisible();
    default:
        return nullptr;
    }
}

void PlayScreen_Dentist::Hand_Move_Call()
{
    // Offsets are from the target, and a null target gives no hint. With the hand tool at rest at
    // (320, 325), the hand bobs between (390, 365) and (390, 325).
    const auto bobBeside = [this](const Node* target, Vec2 start, Vec2 far, float seconds) {
        if (target)
            hint.bob(target->position() + start, target->position() + far, seconds);
    };
    switch (step) {
    case Step::TakeSyringe:
        return hint.travel({360, 355}, {{0.4f, {360, 295}}, {0.4f, {360, 335}}});
    case Step::Inject:
        return bobBeside(nextTarget(), {70, 40}, {70, 0}, 0.4f);
    case Step::TakePliers:
        return hint.travel({360, 305}, {{0.4f, {360, 245}}, {0.4f, {360, 285}}});
    case Step::SetTooth:
        return hint.bob({450, 345}, {450, 305}, 0.4f);
    case Step::TakeHandTool:
        return bobBeside(&handTool, {70, 40}, {70, 0}, 0.35f);
    case Step::PickDust:
        return bobBeside(nextTarget(), {70, 0}, {40, 0}, 0.35f);
    default:
        return;
    }
}

void PlayScreen_Dentist::celebrateAt(Vec2 point)
{
    sparkleAt(point);
    RandomSound();
}

Action PlayScreen_Dentist::restEyes()
{
    return call([this] { Eye_Animation_Call(); });
}

} // namespace clinic
