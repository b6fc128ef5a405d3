/*
 * Drives the ambulance one decision at a time: it finds the nearest car ahead, compares its place
 * across the road with the ambulance's, and holds an arrow for 0.8 seconds or waits a moment.
 * Whether a car has been bumped is read from the cars' scale and not stored; only the sights in
 * view are kept in the child's memory.
 */
#include "arrival/drive/Traffic.h"
#include "playtest/players/Players.h"

#include <algorithm>
#include <utility>

namespace clinic {

namespace {

constexpr std::array sights{"AmbulanceRace_start-and-end-point.png", "AmbulanceRace_trauck2.png",
                            "AmbulanceRace_train_brige.png"};

std::vector<const Sprite*> carsOf(const Child& child)
{
    std::vector<const Sprite*> cars;
    for (int number = 1; number <= Traffic::trackCount; ++number)
        cars.push_back(&child.find("AmbulanceRace_car_" + std::to_string(number) + ".png"));
    return cars;
}

const Sprite* nextCarAhead(const Child& child, const Sprite& ambulance)
{
    const Sprite* next = nullptr;
    for (const Sprite* car : carsOf(child)) {
        // A car counts until its top edge has dropped to the ambulance's bottom edge, so one that
        // is still alongside is not forgotten too early. Of those, the lowest is the next.
        const bool ahead = child.sees(*car) && car->tag() == Traffic::Armed && car->box().max.y > ambulance.box().min.y;
        if (ahead && (!next || car->position().y < next->position().y))
            next = car;
    }
    return next;
}

/// A car that has been bumped stays puffed up.
bool hasBumped(const Child& child)
{
    return std::ranges::any_of(carsOf(child), [&](auto* car) { return car->scale().x > child.scene().layoutScaleX; });
}

void admireSights(Child& child)
{
    for (const char* sight : sights) {
        const bool inView = child.sees(sight) != nullptr;
        // The memory is updated on every call, also when the sight is out of view, so the child
        // admires it once each time it comes into view and not on every turn.
        if (std::exchange(child.memory[sight], inView) == 0 && inView)
            child.admire();
    }
}

void steer(Child& child, bool right)
{
    // The arrows share one picture, so they are told apart by their order: index 1 steers right
    // and index 0 left.
    child.press(centreOf(*child.all("AmbulanceRace_arrow.png").at(right ? 1 : 0)));
    child.wait(0.8f);
    child.lift();
}

} // namespace

/// Heads for the cars until it has bumped one, and swerves round them after that.
void playDrive(Child& child)
{
    admireSights(child);
    const Sprite& ambulance = child.find("AmbulanceRace_car_0.png");
    const Sprite* car = nextCarAhead(child, ambulance);
    if (!car) {
        child.wait(0.25f);
        return;
    }

    const float offset = car->position().x - ambulance.position().x;
    // The two overlap when their centres are closer than half their widths together: for widths of
    // 80 and 100 the limit is 90, so an offset of 70 is in the way and 95 is not.
    const bool inTheWay = std::abs(offset) < (car->box().size().x + ambulance.box().size().x) / 2;
    if (!hasBumped(child) && !inTheWay)
        steer(child, offset > 0);
    else if (hasBumped(child) && inTheWay)
        steer(child, car->position().x < child.windowSize().x / 2);
    else
        child.wait(0.25f);
}

} // namespace clinic
