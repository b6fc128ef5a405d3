#pragma once

#include "arrival/hub/Ambulance.h"
#include "arrival/hub/Step.h"

namespace clinic::hub {

/// One stretch of the examination, with a few steps of its own. It answers touches only at those steps.
class Procedure {
public:
    explicit Procedure(Ambulance& ambulance) : ambulance(ambulance) {}
    Procedure(const Procedure&) = delete;
    Procedure& operator=(const Procedure&) = delete;
    virtual ~Procedure() = default;

    virtual void begin() = 0;
    virtual void tap(Vec2 windowPoint) = 0;
    /// Wherever the finger started, the tool in hand goes to it.
    virtual void drag(Vec2 /*finger*/) {}

protected:
    /// Shows what to do at the current step.
    virtual void HandMoveCall() = 0;

    // `HandMoveCall` and the hub's `Complete_Task` as steps of a sequence.
    Action hint()
    {
        return call([this] { HandMoveCall(); });
    }
    Action completion() const { return call(ambulance.Complete_Task); }

    /// The child has done what was asked, and now only watches until the next hint.
    void watch(Step step)
    {
        enter(step);
        hand.dismiss();
        scene.TouchEnable(false);
    }

    void celebrate(Vec2 designPoint)
    {
        scene.CallPartical(scene.GetPositionMin(designPoint), cue::stars);
        scene.RandomSound();
    }

    static constexpr auto babyVoice = "Born_baby.mp3";
    /// The design point at which most procedures are celebrated.
    static constexpr Vec2 overChest{315, 480};

    Ambulance& ambulance;
    Scene& scene = ambulance.scene;
    Sprite& view = ambulance.view;
    Target& target = ambulance.target;
    HandHint& hand = ambulance.hand;
};

} // namespace clinic::hub
