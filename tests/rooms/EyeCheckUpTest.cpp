/*
 * Tests the four sliders of the eye machine, the ghosts they move and the bulbs that light when
 * they are set right. A reading changes when a knob is pressed and the finger moves, and the room
 * acts on it one move later, so a test that wants the effect sends an extra move. A lit bulb locks
 * its slider, and four of them bring the cheer and the way back to the examination.
 */
#include "support/Playing.h"

namespace clinic {
namespace {

constexpr auto litBulb = "EyeCheckUp_Screen_b_on.png";

struct EyeCheckUp : testing::Test {
    Game game;
    Child child{game};

    EyeCheckUp() { game.open("EyeCheckUpScreen"); }

    /// Sliders and ghosts are numbered from 1.
    const Sprite& knob(int number) const { return *child.all("EyeCheckUp_Screen_UDLR_btn.png").at(number - 1); }
    // No 1 is subtracted, because the first sprite with this picture is left out of the numbering.
    const Sprite& ghost(int number) const { return *child.all("EyeCheckUp_Screen_albhabet_page.png").at(number); }
    Vec2 onMachine(Vec2 point) const { return windowPointBeside(knob(1), point); }
};

TEST(EyeCheckUpRoad, FourLitBulbsCheerAndLeadBackToTheExamination)
{
    for (const Vec2 size : windowSizes) {
        Game game({.size = size});
        Child child(game);
        game.open("EyeCheckUpScreen");
        EXPECT_EQ(game.get("ToolIndex_Main"), 27);

        child.playUntil([&] { return child.all(litBulb).size() == 4; });
        EXPECT_EQ(game.takeEvents().back(), "sound:cheer_star.mp3");
        EXPECT_THAT(game.loops(), IsEmpty());
        child.tap(child.find("Skip_button_1.png"));
        game.wait(1.35f);
        EXPECT_EQ(game.sceneName(), "EyeCheckUpScreen");
        game.wait(0.15f);
        EXPECT_EQ(game.sceneName(), "PlayScreen");
    }
}

TEST_F(EyeCheckUp, ReadingsMoveTheGhostsByBandsAndNotAtAllInTheGaps)
{
    struct Case {
        int slider;
        float from, to;
        int ghost;
        Vec2 expected;
    };
    // Each row moves one slider from a reading to another and gives where its ghost ends up:
    // slider 1 at 314 leaves ghost 2 at y 716, at 315 it is at y 720. Sliders 1 and 2 are vertical
    // and set y, 3 and 4 are horizontal and set x.
    const std::vector<Case> cases{
        {1, 300, 314, 2, {367, 716}}, {1, 300, 315, 2, {367, 720}}, {1, 360, 386, 2, {367, 756}},
        {1, 400, 415, 2, {367, 796}}, {2, 260, 225, 1, {267, 548}}, {2, 410, 390, 1, {267, 692}},
        {2, 360, 381, 1, {267, 676}}, {3, 100, 76, 1, {289, 720}},  {3, 170, 137, 1, {365, 720}},
        {3, 240, 262, 1, {437, 720}}, {4, 400, 360, 2, {205, 620}}, {4, 470, 493, 2, {297, 620}},
        {4, 470, 494, 2, {313, 620}}, {4, 530, 548, 2, {353, 620}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "slider " << test.slider << " at " << test.to);
        game.open("EyeCheckUpScreen");
        const auto at = [&](float reading) {
            // Half a unit keeps the knob between whole readings: 314 is sent as 314.5 and then as
            // 314.75, both still 314 without the fraction.
            Vec2 point = knob(test.slider).position();
            (test.slider <= 2 ? point.y : point.x) = reading + 0.5f;
            return onMachine(point);
        };
        child.press(centreOf(knob(test.slider)));
        child.slideTo(at(test.from));
        child.moveTo(at(test.to));
        child.moveTo(at(test.to + 0.25f));
        child.lift();
        EXPECT_THAT(ghost(test.ghost).position(), isNear(test.expected));
        EXPECT_THAT(child.all(litBulb), IsEmpty());
    }
}

TEST_F(EyeCheckUp, BulbLightsOneMoveLateAndLocksItsSlider)
{
    child.press(centreOf(knob(1)));
    child.moveTo(onMachine({51, 280}));
    EXPECT_EQ(ghost(2).position().y, 724);
    EXPECT_EQ(ghost(1).opacity(), 0);
    child.moveTo(onMachine({51, 257}));
    // The move to 257 shows no bulb yet; the next one lights it and still carries the knob on to
    // 240, where it is then locked.
    EXPECT_THAT(child.all(litBulb), IsEmpty());
    child.moveTo(onMachine({51, 240}));
    EXPECT_EQ(child.all(litBulb).size(), 1U);
    child.lift();
    EXPECT_EQ(ghost(1).opacity(), 100);

    child.press(centreOf(knob(1)));
    child.slideTo(onMachine({51, 300}));
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_THAT(knob(1).position(), isNear({51, 240}));
    EXPECT_EQ(ghost(2).position().y, 672);
}

TEST_F(EyeCheckUp, KnobPushedPastItsSlotComesBackAtTheNextMoveOrLift)
{
    child.press(centreOf(knob(3)));
    child.slideTo(onMachine({255, 49}));
    child.moveTo(onMachine({280, 60}));
    EXPECT_THAT(knob(3).position(), isNear({280, 49}));
    // The knob could overshoot to 280; this move puts it back to 263 instead of following the
    // finger to 285.
    child.moveTo(onMachine({285, 60}));
    EXPECT_THAT(knob(3).position(), isNear({263, 49}));
    child.moveTo(onMachine({290, 60}));
    child.lift();
    EXPECT_THAT(knob(3).position(), isNear({263, 49}));
}

TEST_F(EyeCheckUp, SliderLetGoFromAsideFallsSilentButStaysInHand)
{
    child.press(centreOf(knob(2)));
    EXPECT_THAT(game.loops(), Contains("10 - tools selcet.mp3"));
    child.moveTo(onMachine({320, 316}));
    // Lifting away from the knob ends the sound but not the hold, so the next drag moves the
    // slider though it starts at x 320, far from the knob's 587. That drag ends on the knob, which
    // lets it go, and the last one moves nothing.
    child.lift();
    EXPECT_THAT(game.loops(), IsEmpty());

    child.drag(onMachine({320, 300}), onMachine({587, 300}));
    EXPECT_THAT(knob(2).position(), isNear({587, 300}));
    child.drag(onMachine({320, 280}), onMachine({587, 280}));
    EXPECT_THAT(knob(2).position(), isNear({587, 300}));
}

} // namespace
} // namespace clinic
