/*
 * Has the child hold the mirror over one eye and then the other, and afterwards leaves for the eye
 * check-up. Both eyes share one hint, which points at wherever the target now is.
 */
#include "arrival/hub/Mirror.h"

#include "shell/SceneManager.h"

namespace clinic::hub {

namespace {

constexpr TrayTool::Offer mirrorOffer{.step = Step::TakeMirror, .scale = 1.3f};

constexpr Vec2 firstEye{283, 161};
constexpr Vec2 secondEye{353, 156};
constexpr Vec2 overFirstEye{333, 87};
constexpr Vec2 overSecondEye{403, 87};
// From the finger to the glass: a finger at {343, 91} puts the glass on the first eye at {283,
// 161}.
constexpr Vec2 glassOffset{-60, 70};

Action slideAway()
{
    return sequence(moveTo(0.6f, {803, 87}), hide());
}

} // namespace

Mirror::Mirror(Ambulance& ambulance) : TrayTool(ambulance, "Tool4.png", mirrorOffer) {}

void Mirror::take()
{
    enter(Step::LookAtFirstEye);
    mirror.show();
    target.aim(firstEye, 0.75f);
    HandMoveCall();
}

void Mirror::HandMoveCall()
{
    scene.TouchEnable(true);
    target.pulse();
    pointDownAt(target.place());
}

void Mirror::drag(Vec2 finger)
{
    if (!isAt(Step::LookAtFirstEye) && !isAt(Step::LookAtSecondEye))
        return;
    mirror.setPosition(finger);
    if (!target.isReachedAt(finger + glassOffset))
        return;

    if (isAt(Step::LookAtFirstEye)) {
        watch(Step::LookAtSecondEye);
        // Hands the second eye to the target, which the hint then points at 1.5 seconds later.
        target.park(secondEye);
        mirror.setPosition(overFirstEye);
        mirror.run(sequence(delay(1.5f), hint()));
    } else {
        watch(Step::AfterEyes);
        target.park();
        mirror.setPosition(overSecondEye);
        mirror.run(sequence(delay(1), slideAway()));
        // The mirror is gone after 1.6 seconds, so it has left before the screen changes at 2.
        mirror.run(sequence(delay(2), call(EyeCheckUp_Call)));
    }
}

void Mirror::putAway()
{
    mirror.setPosition(overSecondEye);
    mirror.run(slideAway());
    celebrate({320, 440});
}

void Mirror::EyeCheckUp_Call()
{
    SceneManager::OnEyeCheckUpScreen();
}

} // namespace clinic::hub
