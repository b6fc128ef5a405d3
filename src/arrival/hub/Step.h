#pragma once

#include "shell/SharedState.h"

namespace clinic::hub {

/// The values of `ToolIndex_Main`, in the order of an examination. A step named like a command waits for the child to
/// do just that; at any other there is only something to watch.
enum class Step {
    DrivingIn = 1,
    OpenDoors = 2,
    DoorsOpening = 3,
    PullStretcher = 4,

    TakeStethoscope = 5,
    Listen = 6,

    FirstProbeTap = 7,
    SecondProbeTap = 8,
    ProbeToSecondPlace = 9,
    ThirdProbeTap = 10,
    ProbeToThirdPlace = 11,
    LastHeartbeat = 120,

    TakeHammer = 100,
    TapFirstKnee = 101,
    TapSecondKnee = 102,
    KneesDone = 12,

    AfterFoot = resume::afterFoot,
    TakeThermometer = 201,
    AimThermometer = 202,
    Reading = 203,

    TakeMask = 13,
    FitMask = 14,
    Breathing = 15,

    TakeInjection = 16,
    AimInjection = 17,
    PressPlunger = 18,
    Injected = 190,

    TakeBandage = 191,
    BandageTaken = 192,
    StickBandage = 193,

    TakeOtoscope = 19,
    LookInFirstEar = 20,
    LookInSecondEar = 21,
    EarsDone = 22,

    TakeMirror = resume::afterEar,
    LookAtFirstEye = 24,
    LookAtSecondEye = 25,
    AfterEyes = resume::afterEyes,

    TakeGlasses = 28,
    FitGlasses = 29,
    GlassesOn = 30,
    ToDentist = 31,
};

inline Step currentStep()
{
    return static_cast<Step>(ToolIndex_Main);
}

inline bool isAt(Step step)
{
    return currentStep() == step;
}

inline void enter(Step step)
{
    ToolIndex_Main = static_cast<int>(step);
}

} // namespace clinic::hub
