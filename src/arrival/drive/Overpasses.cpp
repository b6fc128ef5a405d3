/*
 * Sends two bridges down the window, each in its own loop: a pass clears the bridge, puts it back
 * at the top, lets it slide down and, after a pause, calls the next pass. A loop ends when the
 * progress icon has come too far, or when stop() drops the bridge's actions and the pending call
 * with them.
 */
#include "arrival/drive/Overpasses.h"

#include "engine/Stage.h"

namespace clinic {

namespace {

constexpr Vec2 aboveWindow{320, 1500};
constexpr Vec2 belowWindow{320, -250};

// In the progress bar's space.
constexpr float trucksEndAt = 460;
// At its average of 555 units in 35 s the icon gains about 41 during a 2.6 s slide, so a train
// that sets out just before 450 is gone by about 491.
constexpr float trainsEndAt = 450;

constexpr auto trucksCameFromLeft = "Bridge";
constexpr auto trainCameFromRight = "Train_Bridge";

/// Its picture heads left. The ends are in the overpass's space, and out of sight.
struct Vehicle {
    const char* picture;
    Vec2 leftEnd;
    Vec2 rightEnd;
    float wait;
    float seconds;
};

constexpr Vehicle firstTruck{"AmbulanceRace_brige2_trauck.png", {-450, 71}, {655, 71}, 0.5f, 2};
constexpr Vehicle secondTruck{"AmbulanceRace_trauck2.png", {-450, 71}, {655, 71}, 1, 2.25f};
constexpr Vehicle train{"AmbulanceRace_train_brige.png", {-500, 73}, {720, 73}, 0.65f, 1.85f};

void sendAcross(Sprite& overpass, const Vehicle& vehicle, bool fromLeft)
{
    const Vec2 from = fromLeft ? vehicle.leftEnd : vehicle.rightEnd;
    const Vec2 to = fromLeft ? vehicle.rightEnd : vehicle.leftEnd;
    overpass.add(sprite(vehicle.picture).at(from).anchored(0, 0.5f).flippedX(fromLeft))
        .run(sequence(delay(vehicle.wait), moveTo(vehicle.seconds, to)));
}

} // namespace

Overpasses::Overpasses(Scene& scene, const Node& progressIcon) : scene(scene), progressIcon(progressIcon) {}

Sprite& Overpasses::addOverpass(const std::string& picture)
{
    return scene.add(scene.stretched(picture, aboveWindow).scaled(scene.layoutScale() * Vec2{1.05f, 1}).z(105));
}

void Overpasses::start()
{
    // The trucks first set out at 4 s and the train at 8.5 s; each pass then follows the last by
    // 2.6 + 4 = 6.6 s.
    scene.run(sequence(delay(4), call([this] { Bridge_Call(); }), delay(4.5f), call([this] { Train_Bridge_Call(); })));
}

void Overpasses::stop()
{
    trainOverpass.stopActions();
    truckOverpass.stopActions();
}

void Overpasses::Bridge_Call()
{
    if (progressIcon.position().x >= trucksEndAt)
        return;
    // This must come before sendAcross, because beginPass removes the bridge's children and would
    // take the new vehicles with them.
    beginPass(truckOverpass, [this] { Bridge_Call(); });

    const bool fromLeft = stage().settings().integer(trucksCameFromLeft) != 1;
    stage().settings().setFlag(trucksCameFromLeft, fromLeft);
    sendAcross(truckOverpass, firstTruck, fromLeft);
    sendAcross(truckOverpass, secondTruck, fromLeft);
}

void Overpasses::Train_Bridge_Call()
{
    if (progressIcon.position().x >= trainsEndAt)
        return;
    beginPass(trainOverpass, [this] { Train_Bridge_Call(); });

    const bool fromLeft = stage().settings().flag(trainCameFromRight);
    // This key records the opposite side from the trucks' key, hence the negation: a pass from the
    // left stores false, and the next one comes from the right.
    stage().settings().setFlag(trainCameFromRight, !fromLeft);
    sendAcross(trainOverpass, train, fromLeft);
}

void Overpasses::beginPass(Sprite& overpass, Callback nextPass)
{
    overpass.removeChildren();
    overpass.setPosition(scene.GetPositionMin(aboveWindow));
    overpass.run(sequence(moveTo(2.6f, scene.GetPositionMin(belowWindow)), delay(4), call(std::move(nextPass))));
}

} // namespace clinic
