/*
 * Runs a round of requests in which the doll wants one toy at a time. The last entry of the shared
 * `arr_PlayObject` is the toy wanted now, and every tap on a toy is compared with it: the right
 * one is served and another is refused. Serving either leaves for the toy's own scene or plays it
 * on the floor, with a timer that brings the next request. A floor toy's tag bars further taps
 * until its animation sets it back to ready.
 */
#include "playroom/LastScreen.h"

#include "engine/Stage.h"
#include "shell/InterfaceJNI.h"
#include "shell/Leaving.h"
#include "shell/SceneManager.h"
#include "shell/SharedState.h"

#include <algorithm>
#include <array>

namespace clinic {

namespace {

// `place` is a design point in the room, while `pointInBox` and `scale` set the toy's picture
// within its box.
struct Cell {
    Toy toy;
    const char* box;
    Vec2 place{};
    const char* picture;
    float scale;
    Vec2 pointInBox{};
};

constexpr std::array shelf{
    Cell{Toy::ColouringBook, "Last_Screen_Box_5.png", {140, 1000}, "Last_Screen_Coloring_book.png", 0.3f, {70, 57}},
    Cell{Toy::Car, "Last_Screen_Box_3.png", {231, 1050}, "Last_Screen_car.png", 0.6f, {65, 60}},
    Cell{Toy::Piano, "Last_Screen_Box_2.png", {229, 950}, "Last_Screen_Piano.png", 0.35f, {70, 60}},
    Cell{Toy::Helicopter, "Last_Screen_Box_4.png", {323, 999}, "Helicopter.png", 0.385f, {70, 57}},
    Cell{Toy::Ball, "Last_Screen_Box_5.png", {411, 948}, "Last_Screen_Ball.png", 0.75f, {65, 65}},
};

Toy requestedToy()
{
    // Needs at least one entry, which drawNextToy leaves behind.
    return static_cast<Toy>(arr_PlayObject.back());
}

/// Every toy is asked for once before any is asked for again, however often the child comes and goes.
void drawNextToy()
{
    // Without this, a full list would keep the loop below drawing for ever. With {2, 0} in the
    // list, a draw of 0 is thrown away and a 4 is kept. The last toy of one round may open the
    // next.
    if (arr_PlayObject.size() >= toyCount)
        arr_PlayObject.clear();
    int toy = stage().random().below(toyCount);
    while (std::ranges::count(arr_PlayObject, toy) > 0)
        toy = stage().random().below(toyCount);
    arr_PlayObject.push_back(toy);
}

void playAlone(const std::string& file)
{
    stopAllEffects();
    CallSound(file);
}

} // namespace

LastScreen::LastScreen() : Scene("LastScreen"), exitPopup(*this, [] { arr_PlayObject.clear(); })
{
    stopAllEffects();
    addAdPanel(Edge::Bottom);
    // A stored value of 1 keeps the loading overlay up for 1.5 seconds and becomes 2, so the next
    // visit hides it at once.
    if (auto& settings = stage().settings(); settings.integer(stored::toyRoomVisit) == 1) {
        settings.setInteger(stored::toyRoomVisit, 2);
        startTimer("loading", 1.5f, [this] { CallMainMenu(); });
    } else {
        loadingOverlay.hide();
    }
    InterfaceJNI::BannerShow_Footer();
    Call_Random_Toy();
}

Draft<Sprite> LastScreen::inRoom(const std::string& picture, Vec2 designPoint, float factor) const
{
    return sprite(picture).at(GetPositionMinAllSet(designPoint)).scaled(factor * uniformScale);
}

std::map<Toy, ToyBox> LastScreen::addBoxes()
{
    std::map<Toy, ToyBox> added;
    for (const auto& [toy, box, place, picture, scale, pointInBox] : shelf)
        added.try_emplace(toy, add(inRoom(box, place).z(toyZ)), sprite(picture).at(pointInBox).scaled(scale));
    return added;
}

void LastScreen::TouchOnSprite()
{
    // The order decides who gets the tap: an open popup takes them all, and the doll comes last.
    // An empty result from tappedToy equals no toy, so a tap beside the toys falls through to the
    // doll.
    if (exitPopup.isOpen()) {
        exitPopup.tap(touchPoint);
    } else if (tapped(backButton)) {
        playAlone(cue::back);
        exitPopup.open();
    } else if (tapped(moreGamesButton)) {
        playAlone(cue::button);
        InterfaceJNI::MoreGame();
    } else if (const auto toy = tappedToy(); toy == requestedToy()) {
        serve(*toy);
    } else if (toy) {
        refuse(*toy);
    } else if (doll.answers(touchPoint)) {
        CallMethod_1();
    }
}

std::optional<Toy> LastScreen::tappedToy() const
{
    // A tap on the request itself stands for the toy it asks for, so it is served and not refused.
    if (requestPopup.isUnder(touchPoint))
        return requestedToy();
    for (const Toy toy : {Toy::ColouringBook, Toy::Piano})
        if (boxes.at(toy).isUnder(touchPoint))
            return toy;
    for (const auto& [toy, onFloor] : {std::pair{Toy::Car, &car}, {Toy::Helicopter, &helicopter}, {Toy::Ball, &ball}})
        if (onFloor->tag() == toyTag::ready && (boxes.at(toy).isUnder(touchPoint) || onFloor->isUnder(touchPoint)))
            return toy;
    return std::nullopt;
}

void LastScreen::backKeyReleased()
{
    // Unlike the button on the screen, the key does not open the exit popup.
    titleThenAdvertisement();
}

void LastScreen::Call_Random_Toy()
{
    // The draw comes first, as the lines below read its result. All boxes settle before the new
    // one pulses, or its pulse would be stopped too.
    drawNextToy();
    requestPopup.askFor(requestedToy());
    for (auto& [toy, box] : boxes)
        box.settle();
    boxes.at(requestedToy()).pulse();
}

void LastScreen::refuse(Toy toy)
{
    boxes.at(toy).wiggle();
    playAlone(cue::wrong);
}

void LastScreen::serve(Toy toy)
{
    boxes.at(toy).settle();
    // The book and the piano return early because they open other scenes. The floor toys break out
    // to the shared ending, which closes the request and asks again after 5 seconds.
    switch (toy) {
    case Toy::ColouringBook:
        playAlone(cue::button);
        SceneManager::OnSelf_Drawing_Class();
        return;
    case Toy::Piano:
        playAlone(cue::button);
        SceneManager::OnMusic_Intrument_LevelScreen();
        return;
    case Toy::Car:
        driveCar();
        break;
    case Toy::Helicopter:
        flyHelicopter();
        break;
    case Toy::Ball:
        bounceBall();
        break;
    }
    requestPopup.close();
    startTimer("next request", 5, [this] { Call_Random_Toy(); });
    CallMethod_1();
}

void LastScreen::driveCar()
{
    const auto horn = sound("Latest_Voice_Toy_CarHorn.mp3");
    const auto driveTo = [this](float seconds, float x) {
        return moveTo(seconds, GetPositionMinAllSet({x, carPlace.y}));
    };
    car.stopActions();
    car.setTag(toyTag::playing);
    // Runs beside the drive below, so the horn sounds on the way without holding the car up.
    car.run(sequence(delay(0.3f), horn, delay(2.5f), horn));
    // Out to the left, round the back of the room unseen, and in again from the right.
    car.run(sequence(driveTo(1.5f, -250), hide(), driveTo(0.01f, 750), show(), driveTo(5.5f, carPlace.x),
                     call([this] { Car_SP_Call(); })));
}

void LastScreen::flyHelicopter()
{
    constexpr auto rotorSound = "Helicopter.mp3";
    constexpr float frameSeconds = 0.3f;
    const auto rotorTurn = animate({"Helicopter1.png", "Helicopter.png"}, frameSeconds);
    const auto rearm = call([this] { Helicopter_SP_Call(); });
    helicopter.setTag(toyTag::playing);
    playAlone(rotorSound);
    // The rotor takes 11 turns of two 0.3 second frames and one frame more, 6.9 seconds in all,
    // against 7 for the flight out and back. Both sequences end by making the toy ready.
    helicopter.run(sequence(repeat(11, rotorTurn), animate({"Helicopter1.png"}, frameSeconds), rearm));
    helicopter.run(sequence(moveTo(3.5f, GetPositionMinAllSet({145, 835})), sound(rotorSound),
                            moveTo(3.5f, GetPositionMinAllSet(helicopterPlace)), rearm));
}

void LastScreen::bounceBall()
{
    const auto bump = sound("Latest_Voice_Toy_ballTap.mp3");
    ball.setTag(toyTag::playing);
    playAlone("ball.mp3");
    ball.run(sequence(delay(1), bump, delay(1.25f), bump));
    // The tag is set back once the longer move is over: the jump takes 3 seconds and the turn 2.5.
    ball.run(sequence(together(jumpTo(3, GetPositionMinAllSet({295, 335}), 200, 4), rotateBy(2.5f, 360)),
                      call([this] { Ball_SP_Call(); })));
}

void LastScreen::CallMethod_1()
{
    CallSound("Baby_Laugh_1.mp3");
    // The doll goes back to rest through the callback that it is given here.
    doll.wave([this] { CallMethod(); });
}

} // namespace clinic
