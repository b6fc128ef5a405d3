// How the dentist scene answers the finger: the taps that pick a tool up, and the drags that use it.

#include "dental/PlayScreen_Dentist.h"

namespace clinic {

void PlayScreen_Dentist::TouchOnSprite()
{
    if (skippedBy(skipButton))
        return;

    // The syringe is still on its way out when touch comes back on after the last injection.
    const bool syringeWanted = step == Step::TakeSyringe || step == Step::Inject;

    if (isFreeAndTapped(drill)) {
        step = Step::Drill;
        startDrill();
    } else if (isFreeAndTapped(spatula)) {
        step = Step::Fill;
        spatula.setTag(takenTag);
        pickUp(spatula);
    } else if (tapped(pliers.tool)) {
        // A tap moves the step on only from TakePliers. Later taps, as when the clean tooth is to
        // be set, leave the step alone.
        if (step == Step::TakePliers)
            step = Step::PullTooth;
        pickUp(pliers.tool);
    } else if (syringeWanted && syringe.isUnder(touchPoint)) {
        step = Step::Inject;
        pickUp(syringe.holder);
        Hand_Move_Call();
    } else if (isFreeAndTapped(handTool)) {
        step = Step::PickDust;
        handTool.setTag(takenTag);
        pickUp(handTool);
        Hand_Move_Call();
    }
}

void PlayScreen_Dentist::pickUp(Sprite& tool)
{
    hint.dismiss();
    // Tools such as the pliers and the syringe are parked turned by 90 degrees.
    tool.setRotation(0);
    CallSound(cue::taken);
}

void PlayScreen_Dentist::startDrill()
{
    // Does the work of pickUp, with the motor's loop in place of its sound.
    hint.dismiss();
    drill.setTag(takenTag);
    drill.setRotation(0);
    drill.run(forever(scaleTo(0.05f, 0.67f), scaleTo(0.05f, drillScale)));
    drillLoop.start("Latest_Dentist_drill.mp3");
}

void PlayScreen_Dentist::touchEnded(const Touch& /*touch*/)
{
    // Lifting the finger stops the filling sound, and dragSpatula starts it again at the next spot
    // it meets. The drill's loop runs on until the last spot is done.
    fillingLoop.stop();
}

void PlayScreen_Dentist::dragTool()
{
    switch (step) {
    case Step::Inject:
        return dragSyringe();
    case Step::PullTooth:
    case Step::SetTooth:
        return dragPliers();
    case Step::Drill:
        return dragDrill();
    case Step::Fill:
        return dragSpatula();
    case Step::PickDust:
        return dragHandTool();
    // In steps such as ToothPulled a drag does nothing, so the pliers finish their wiggle
    // undisturbed.
    default:
        return;
    }
}

void PlayScreen_Dentist::dragSyringe()
{
    carry(syringe.holder, {.tool = {0, -150}, .tip = {0, 250}});
    if (Sprite* pimple = pimples.metBy(toolTip)) {
        hint.dismiss();
        // Takes the syringe off the finger and sets it to the pimple: one at {163, 755} puts the
        // holder at {161, 355}.
        syringe.holder.setPosition(pimple->position() - Vec2{2, 400});
        Injection_Call_Process(*pimple);
    }
}

void PlayScreen_Dentist::dragPliers()
{
    carry(pliers.tool, {.tip = {0, 150}});
    if (!toolTip.meets(pliers.tooth))
        return;
    if (step == Step::PullTooth) {
        // The step must change here, since the tip may still meet the tooth at the next drag and
        // would pull it again.
        step = Step::ToothPulled;
        pliers.pull(completeTask());
    } else {
        step = Step::ToothSet;
        pliers.setCleanTooth(completeTask());
    }
}

void PlayScreen_Dentist::dragDrill()
{
    carry(drill, {.tool = {0, 200}, .tip = {-45, 150}});
    // Each drag is at most one rub of one spot, and only the rub that finishes the spot is
    // celebrated.
    if (Sprite* spot = cavities.metBy(toolTip, Cavities::Drilled); spot && Cavities::drill(*spot))
        celebrateAt(spot->position());

    if (!nextTarget()) {
        drillLoop.stop();
        // Silence comes before Complete_Task, so that no sound started there is cut off.
        stopAllEffects();
        step = Step::Drilled;
        Complete_Task();
    }
}

void PlayScreen_Dentist::dragSpatula()
{
    carry(spatula, {.tip = {-30, 235}});
    if (Sprite* spot = cavities.metBy(toolTip, Cavities::Filled)) {
        fillingLoop.start("ColorFill.mp3");
        if (Cavities::fill(*spot))
            celebrateAt(spot->position());
    }

    if (!nextTarget()) {
        fillingLoop.stop();
        step = Step::Filled;
        Complete_Task();
    }
}

void PlayScreen_Dentist::dragHandTool()
{
    carry(handTool, {.tip = {-100, 30}});
    // Narrows the tip's reach for the test below, after carry has placed it.
    toolTip.setScale({0.65f, 0.5f});
    if (const auto* speck = specks.metBy(toolTip)) {
        hint.dismiss();
        TouchEnable(false);
        const auto cheer = sequence(burst(speck->sprite->position(), cue::sparkles), praise());
        specks.pickOut(*speck, sequence(cheer, call([this] { DustRemoverRest_Call(); }), showHint()));
    }
}

} // namespace clinic
