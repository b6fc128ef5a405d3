/*
 * Takes the braces scene from the broken tooth to the brushing scene. A tap on a tool goes through
 * pickUp, which sets the step that dragTool needs to let the tool follow the finger. When the tip
 * meets its goal, the drag method marks the step as finished, and Complete_Task brings the next
 * tool or starts the wait. From there on Complete_Task is called again by timed sequences, without
 * the player. beginStep clears the old hint and gaze at these changes.
 */
#include "dental/PlayScreen_Extra_Tools.h"

#include "shell/InterfaceJNI.h"
#include "shell/SceneManager.h"

#include <algorithm>

namespace clinic {

namespace {

constexpr int stillLabelTag = 1;
constexpr int pulsingLabelTag = 2;

constexpr Vec2 pliersStop{605, 515};
constexpr Vec2 braceOnTable{360, 285};
constexpr Vec2 lowerBraceFitted{369, 651};
constexpr Vec2 upperBraceFitted{377, 814};

Draft<Label> waitingWords(const Scene& scene)
{
    return make<Label>("Wait for some days....", gameFont, 50)
        .at(scene.GetPositionMin({320, 200}))
        .scaled(scene.uniformScale)
        .tinted(black)
        .tagged(stillLabelTag)
        .hidden()
        .z(10001);
}

void putInLine(const Tooth& tooth)
{
    tooth.sprite->setScale(1);
    tooth.sprite->setPosition(tooth.home);
}

} // namespace

PlayScreen_Extra_Tools::PlayScreen_Extra_Tools()
    : DentalScene("PlayScreen_Extra_Tools", DentalFace::Visit::Braces), waitingLabel(add(waitingWords(*this)))
{
    waitingScreen.hide();
    face.showTeethState();
    startTimer("Hide_Call_Loading", 0, [this] { Hide_Call_Loading(); });
    InterfaceJNI::BannerShow_Header();
}

// sparkleAt in the base class reaches this override, so its bursts are scaled by uniformScale too.
void PlayScreen_Extra_Tools::CallPartical(Vec2 point, const std::string& file)
{
    addBurst(head, point, file, {.scale = uniformScale});
}

void PlayScreen_Extra_Tools::Hide_Call_Loading()
{
    pliers.run(sequence(moveTo(0.7f, pliersStop), showHint()));
}

void PlayScreen_Extra_Tools::Loadding_Call()
{
    InterfaceJNI::IntertialCall();
    waitingScreen.show();
    waitingLabel.setTag(pulsingLabelTag);
    // The show() inside the loop is what reveals the label, which is built hidden. One pulse takes
    // 1.5 s, down to 0.85 of uniformScale and back, and repeats until takeBracesOff stops it.
    waitingLabel.run(forever(show(), scaleTo(0.75f, 0.85f * uniformScale), scaleTo(0.75f, uniformScale)));
}

void PlayScreen_Extra_Tools::Hand_Move_Call()
{
    // The second point is a swing from the first, not a place: with the pliers at (605, 515) the
    // hand goes from (665, 555) to (665, 515).
    const auto bob = [this](Vec2 start, Vec2 swing) { hint.bob(start, start + swing, 0.4f); };
    switch (step) {
    case Step::TakePliers:
        return bob(pliers.position() + Vec2{60, 40}, {0, -40});
    case Step::MendTooth:
        return bob(toothToMend().position() + Vec2{70, 80}, {0, -40});
    case Step::TakeLowerBrace:
        return bob(lowerBrace.position() + Vec2{20, 0}, {40, 0});
    case Step::FitLowerBrace:
        return bob({369, 695}, {0, 40});
    case Step::TakeUpperBrace:
        return bob(upperBrace.position() + Vec2{20, 60}, {40, 0});
    case Step::FitUpperBrace:
        return bob({388, 860}, {0, 40});
    default:
        return;
    }
}

void PlayScreen_Extra_Tools::Complete_Task()
{
    switch (step) {
    case Step::ToothMended:
        beginStep(Step::TakeLowerBrace);
        RandomSound();
        pliers.run(sequence(delay(0.35f), moveTo(0.8f, {toolParking.x, pliers.position().y + 50})));
        return bringBrace(lowerBrace);
    case Step::LowerBraceFitted:
        beginStep(Step::TakeUpperBrace);
        return bringBrace(upperBrace);
    case Step::UpperBraceFitted:
        beginStep(Step::Waiting);
        startTimer("Loadding_Call", 0.1f, [this] { Loadding_Call(); });
        // Loadding_Call comes 0.1 s in, so the waiting words are up for about 4.9 of these 5
        // seconds before the Waiting case clears them.
        return run(sequence(delay(5), completeTask()));
    case Step::Waiting:
        beginStep(Step::BracesOff);
        takeBracesOff();
        return run(sequence(delay(1.5f), completeTask()));
    case Step::BracesOff:
        return SceneManager::OnToothBrush_Screen();
    default:
        return;
    }
}

void PlayScreen_Extra_Tools::beginStep(Step next)
{
    step = next;
    face.lookAhead();
    hint.dismiss();
}

// Touch stays open during these 1.1 s, so the brace can be taken before it arrives. showHint reads
// the step only at the end, and then shows where to fit the brace instead of how to take it.
void PlayScreen_Extra_Tools::bringBrace(Sprite& brace)
{
    brace.run(sequence(delay(0.3f), moveTo(0.8f, braceOnTable), showHint()));
}

void PlayScreen_Extra_Tools::takeBracesOff()
{
    waitingScreen.hide();
    waitingLabel.stopActions();
    waitingLabel.hide();

    CallPartical(lowerBraceFitted, cue::sparkles);
    CallSound(cue::cheer);
    for (Sprite* brace : {&upperBrace, &lowerBrace})
        brace->run(sequence(delay(1), leaving(*brace)));
}

void PlayScreen_Extra_Tools::TouchOnSprite()
{
    // An open popup takes the tap before anything else, so the buttons and tools behind it do not
    // answer.
    if (exitPopup.isOpen())
        return exitPopup.tap(touchPoint);
    if (tapped(backButton)) {
        CallSound(cue::back);
        return exitPopup.open();
    }
    if (skippedBy(skipButton))
        return;

    if (isFreeAndTapped(pliers))
        pickUp(pliers, Step::MendTooth);
    else if (isFreeAndTapped(lowerBrace))
        pickUp(lowerBrace, Step::FitLowerBrace);
    else if (isFreeAndTapped(upperBrace))
        pickUp(upperBrace, Step::FitUpperBrace);
}

void PlayScreen_Extra_Tools::pickUp(Sprite& tool, Step use)
{
    // The tag makes each tool a one-time pick. Without it, a tap on the fitted lower brace would
    // set the step back to FitLowerBrace and let it be dragged off the teeth.
    tool.setTag(takenTag);
    CallSound(cue::button);
    step = use;
    Hand_Move_Call();
}

void PlayScreen_Extra_Tools::dragTool()
{
    if (step == Step::MendTooth)
        dragPliers();
    else if (step == Step::FitLowerBrace)
        dragLowerBrace();
    else if (step == Step::FitUpperBrace)
        dragUpperBrace();
}

void PlayScreen_Extra_Tools::dragPliers()
{
    // The tip rides 185 above the finger: with the finger at (300, 400) it is tested at (300,
    // 585), while the pliers sit on the finger itself.
    carry(pliers, {.tip = {0, 185}});
    if (!toolTip.meets(toothToMend()))
        return;
    // The step changes first, because Complete_Task chooses by it and because later moves must no
    // longer drag the pliers or mend the tooth again.
    step = Step::ToothMended;
    brokenTooth.mend();
    sparkleAt(toothToMend().position());
    Complete_Task();
}

void PlayScreen_Extra_Tools::dragLowerBrace()
{
    carry(lowerBrace, {});
    if (!tipTouches(Row::Lower))
        return;
    step = Step::LowerBraceFitted;
    fit(lowerBrace, lowerBraceFitted);
    SetPosition_Call_Down();
    Complete_Task();
}

void PlayScreen_Extra_Tools::dragUpperBrace()
{
    carry(upperBrace, {});
    if (!tipTouches(Row::Upper))
        return;
    step = Step::UpperBraceFitted;
    fit(upperBrace, upperBraceFitted);
    SetPosition_Call_Up();
    // Leaves the fitted brace on view for a second before the wait begins. Meanwhile the step is
    // UpperBraceFitted, for which dragTool does nothing.
    run(sequence(delay(1), completeTask()));
}

bool PlayScreen_Extra_Tools::tipTouches(Row row) const
{
    // One tooth of the row is enough, whichever it is; the brace then snaps to its fixed place in
    // fit.
    return std::ranges::any_of(face.row(row), [this](const Tooth& tooth) { return toolTip.meets(*tooth.sprite); });
}

void PlayScreen_Extra_Tools::fit(Sprite& brace, Vec2 point)
{
    hint.dismiss();
    // A brace snatched on its way in would otherwise slide on, off the teeth.
    brace.stopActions();
    brace.setPosition(point);
    sparkleAt(point);
}

void PlayScreen_Extra_Tools::SetPosition_Call_Down()
{
    putInLine(face.tooth({Row::Lower, DentalFace::crookedIndex}));
    for (const Row row : {Row::Lower, Row::Upper})
        face.tooth({row, DentalFace::crookedIndex}).sprite->setRotation(0);
}

void PlayScreen_Extra_Tools::SetPosition_Call_Up()
{
    putInLine(face.tooth({Row::Upper, DentalFace::crookedIndex}));
}

} // namespace clinic
