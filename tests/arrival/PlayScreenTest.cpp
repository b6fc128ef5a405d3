/*
 * Plays the scene PlayScreen from its different entrances and follows its progress through the
 * shared number ToolIndex_Main. The number set before opening selects the entrance, and the scene
 * then writes its current step to the same place. Hub wraps this: open() sets the code and enters
 * the scene, playTo() and playToHintAt() advance to a step, and inAmbulance() aims touches. The
 * tests then compare steps, events, pictures and the next scene.
 */
#include "shell/SharedState.h"
#include "support/Playing.h"

namespace clinic {
namespace {

struct Hub {
    Game game;
    Child child{game};

    explicit Hub(int code, Vec2 size = designSize) : game({.size = size}) { open(code); }

    // The code has to be set before the scene opens. Old events are dropped in between, so the
    // queue afterwards starts with those of this opening. Tests also call this again to re-enter
    // the scene in the same game.
    void open(int code)
    {
        game.set("ToolIndex_Main", code);
        game.takeEvents();
        game.open("PlayScreen");
    }

    // Stops as soon as the step is reached, perhaps with the finger still down from the touch that
    // led there, hence the lift.
    void playTo(int step)
    {
        child.playUntil([&] { return ToolIndex_Main == step; });
        child.lift();
    }
    // A step can begin before the scene listens for its touch. Tests that make the next move
    // themselves wait for both.
    void playToHintAt(int step)
    {
        child.playUntil([&] { return ToolIndex_Main == step && child.scene().listening(); });
        child.lift();
    }

    // Converts a point from the coordinates of the ambulance picture to those of the window, so
    // touches land on the same spot of the picture wherever it is drawn.
    Vec2 inAmbulance(Vec2 point) const { return apply(child.find("Ambulance1.png").toWindow(), point); }
};

TEST(Examination, GoesFromEachEntranceThroughItsStepsToTheNextDoor)
{
    struct Visit {
        int code;
        std::vector<int> steps;
        std::string door;
    };
    // The visits form a chain: the first ends with 200, which is the code of the second, that one
    // ends with 23, and the third with 27. The last visit is opened with 27 but has 28 as its
    // first recorded step.
    const std::vector<Visit> visits{
        {0, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 120, 100, 101, 102, 12, 200}, "X_Ray_Screen"},
        {200, {200, 201, 202, 203, 13, 14, 15, 16, 17, 18, 190, 191, 193, 19, 20, 21, 22, 23}, "EarScreen"},
        {23, {23, 24, 25, 27}, "EyeCheckUpScreen"},
        {27, {28, 29, 30, 31}, "PlayScreen_Dentist"},
    };
    for (const Vec2 size : windowSizes) {
        for (const auto& visit : visits) {
            SCOPED_TRACE(testing::Message() << "code " << visit.code << " at " << size);
            Hub hub(visit.code, size);
            std::vector<int> steps;
            hub.child.playUntil([&] {
                // Records a step when it differs from the previous one. This happens before the
                // scene name is compared, so a number written while leaving, such as the 200 after
                // 12, is still caught.
                if (steps.empty() || steps.back() != ToolIndex_Main)
                    steps.push_back(ToolIndex_Main);
                return hub.game.sceneName() != "PlayScreen";
            });
            EXPECT_EQ(steps, visit.steps);
            EXPECT_EQ(hub.game.sceneName(), visit.door);
        }
    }
}

TEST(Examination, ResumesAtOnceWithThePraiseForTheEyesAndKeepsItsCodeWhenLeft)
{
    Hub hub(27);
    // The list must match exactly, which works because open() discarded whatever came before.
    EXPECT_THAT(hub.game.takeEvents(),
                ElementsAre("stop-all", "sound:Born_baby.mp3", "sound:Excellent.mp3", "host:BannerShow_Footer"));
    EXPECT_FALSE(hub.child.sees("Lodding_Screen.png"));
    EXPECT_TRUE(hub.child.sees("Baby_Doll_Face.png"));

    // Leaving must not change the code, whether by key, as here, or by button, as below, so the
    // child can come back to the same entrance.
    hub.open(200);
    hub.game.takeEvents();
    hub.game.back();
    EXPECT_EQ(hub.game.takeEvents().front(), "host:IntertialCall");
    EXPECT_EQ(hub.game.sceneName(), "MainMenu");
    EXPECT_EQ(ToolIndex_Main, 200);

    hub.open(23);
    hub.child.tap(hub.child.find("BT_Back.png"));
    EXPECT_EQ(hub.game.takeEvents().back(), "host:IntertialCall");
    EXPECT_EQ(hub.game.sceneName(), "MainMenu");
    EXPECT_EQ(ToolIndex_Main, 23);
}

TEST(Examination, TheStepOfAnAbandonedExaminationCannotPullTheStretcherThroughShutDoors)
{
    // At step 4 a touch can pull the stretcher, as the next test shows. Here 4 is just a leftover
    // number: the examination starts over, has come to step 2 after four seconds, and the tap must
    // not have moved the stretcher.
    Hub hub(4);
    hub.child.tap(hub.inAmbulance({320, 100}));
    hub.game.wait(4);
    EXPECT_EQ(ToolIndex_Main, 2);
    EXPECT_EQ(hub.child.find("Ambulance3.png").position(), Vec2(320, 605));
}

TEST(Examination, ADragPullsTheStretcherOnlyByWayOfTheUpperArea)
{
    Hub hub(0);
    hub.playToHintAt(4);
    // Both drags end at the same point and differ in where they start: from y = -100 the step
    // stays at 4, from y = 500 it moves on to 5.
    hub.child.drag(hub.inAmbulance({320, -100}), hub.inAmbulance({320, 100}));
    EXPECT_EQ(ToolIndex_Main, 4);
    hub.child.drag(hub.inAmbulance({320, 500}), hub.inAmbulance({320, 100}));
    EXPECT_EQ(ToolIndex_Main, 5);
}

TEST(Examination, TheHeartIsHeardAtFivePointsInTurnAndThenShownThreeTimes)
{
    Hub hub(0);
    hub.playTo(6);
    hub.game.takeEvents();
    // This drag must stay without any effect that makes a sound; playing on then has to yield
    // exactly five heartbeats.
    hub.child.drag(hub.inAmbulance({150, -123}), hub.inAmbulance({270, -123}));
    EXPECT_THAT(hub.game.takeEvents(), IsEmpty());

    hub.playTo(7);
    EXPECT_THAT(hub.game.takeEvents(), Contains("sound:Baby_Heartbeat.mp3").Times(5));
    hub.playToHintAt(100);
    // The queue was emptied at step 7, so the 13 beeps all belong to the stretch from there to the
    // hint at step 100.
    EXPECT_THAT(hub.game.takeEvents(), Contains("sound:BeepBeep_Sound.wav").Times(5 + 5 + 3));
    EXPECT_TRUE(hub.child.sees("Ambulance_Part13.png"));
    EXPECT_EQ(hub.child.find("Ambulance_Tool1.png").position(), Vec2(325, 415));
}

TEST(Examination, TheThermometerTakesTurnsWithItsThreeReadings)
{
    Hub hub(200);
    // The stored index survives reopening the scene and goes 2, 3 and back to 1. The picture alone
    // would not tell the last two passes apart, so both are checked.
    for (const auto& [last, next] :
         {std::pair{"New_Thermometer_5.png", 2}, {"New_Thermometer_6.png", 3}, {"New_Thermometer_6.png", 1}}) {
        hub.playTo(13);
        EXPECT_TRUE(hub.child.sees(last));
        EXPECT_EQ(hub.game.get("Temprature_Indesx"), next);
        EXPECT_THAT(hub.game.takeEvents(), Contains("sound:thermomiter.mp3").Times(4));
        hub.open(200);
    }
}

TEST(Examination, TheFingertipOfTheBobbingHandNeverLeavesAThinToolOnTheTray)
{
    // Given in the coordinates of the hand picture and converted anew in each frame, because the
    // hand moves.
    constexpr Vec2 fingertip{15, 25};
    for (const auto& [code, step, tool] : {std::tuple{200, 16, "Tool3Icon.png"},
                                           {200, 191, "New_Bandage_on_plate.png"},
                                           {200, 19, "Tool6.png"},
                                           {23, 23, "Tool4.png"},
                                           {27, 28, "Tool9.png"}}) {
        Hub hub(code);
        hub.playTo(step);
        // Two seconds let the tool and the hand arrive. Then 60 frames in a row are checked, so
        // that the whole range of the bobbing counts and not one lucky moment.
        hub.game.wait(2);
        const Sprite& hand = hub.child.find("Hand1.png");
        for (int frame = 0; frame < 60; ++frame, hub.game.frame())
            ASSERT_TRUE(hub.child.all(tool).back()->isUnder(apply(hand.toWindow(), fingertip))) << tool;
    }
}

TEST(Examination, AToolSnatchedFromTheArrivingTrayLeavesNoHintBehind)
{
    Hub hub(200);
    hub.playTo(19);
    // After 1.2 s the tray is still on its way in. The drag runs through step 20 to 21, and what
    // was planned for the tray's arrival must not happen any more.
    hub.game.wait(1.2f);
    hub.child.press(centreOf(hub.child.find("Tool6.png")));
    hub.child.moveTo(hub.inAmbulance({457, 51}));
    hub.child.lift();
    ASSERT_EQ(ToolIndex_Main, 21);

    hub.game.takeEvents();
    hub.game.wait(1);
    EXPECT_FALSE(hub.child.scene().listening());
    EXPECT_FALSE(hub.child.sees("Tray.png"));
    hub.game.wait(1);
    // The queue was emptied right after the drag, so this counts the events of the two seconds
    // since then.
    EXPECT_EQ(hub.game.takeEvents().size(), 1) << "one word of praise for the first ear";
}

} // namespace
} // namespace clinic
