/*
 * Sends cars down their tracks again and again, lets the ambulance bump them, and clears them
 * upwards at the finish. A timer starts the first run of a car, and from then on each run ends by
 * calling for the next. The tag links driving to bumping: a run arms the car, a bump spends it.
 */
#include "arrival/drive/Traffic.h"

#include <algorithm>

namespace clinic {

// The wait in firstAfter comes once, before the first run; later runs follow one another without a
// pause.
struct Traffic::Run {
    int track;
    float firstAfter;
    float seconds;
};

namespace {

constexpr Vec2 firstTrackStart{130, 1350};
constexpr float trackSpacing = 77;

// In window points, whatever the window's size.
constexpr float runEnd = -350;
constexpr Vec2 knockBack{0, -100};

constexpr auto bumpSound = "MenuOpen.mp3";

/// One second from the top, and half a second more for each 200 points further down.
float secondsToLeave(float y)
{
    // A lower car has further to go and gets more time: at 1150 the distance is 200 and it takes 1
    // second, at 1149 it is 201 and takes 1.5. The clamp ends this at 3.5 seconds, and a car above
    // the start takes none.
    const int distance = static_cast<int>(firstTrackStart.y - y);
    if (distance < 0)
        return 0;
    const int stretches = std::clamp((distance - 1) / 200, 0, 5);
    return 1 + 0.5f * static_cast<float>(stretches);
}

} // namespace

Traffic::Traffic(Scene& scene) : scene(scene)
{
    for (int track = 0; track < trackCount; ++track) {
        const auto picture = "AmbulanceRace_car_" + std::to_string(track + 1) + ".png";
        trafficCars[track] = &scene.add(scene.stretched(picture).at(trackStart(track)).tagged(Armed));
    }
}

Vec2 Traffic::trackStart(int track) const
{
    return scene.GetPositionMin(firstTrackStart + Vec2{trackSpacing * static_cast<float>(track), 0});
}

void Traffic::start()
{
    // The car of track 2 stays parked above the window.
    static constexpr std::array runs{
        Run{.track = 0, .firstAfter = 0.8f, .seconds = 10}, Run{.track = 1, .firstAfter = 1.2f, .seconds = 12},
        Run{.track = 3, .firstAfter = 3.8f, .seconds = 12}, Run{.track = 4, .firstAfter = 1.7f, .seconds = 10},
        Run{.track = 5, .firstAfter = 5.3f, .seconds = 16},
    };
    for (const Run& run : runs)
        trafficCars[run.track]->startTimer("first run", run.firstAfter, [this, run] { Car_Go(run); });
}

void Traffic::Car_Go(const Run& run)
{
    Sprite& car = *trafficCars[run.track];
    car.setTag(Armed);
    car.setPosition(trackStart(run.track));
    const auto driveDown = moveTo(run.seconds, {car.position().x, runEnd});
    // The closure keeps its own copy of run, because it is called long after this reference may
    // have ended.
    car.run(sequence(show(), driveDown, hide(), call([this, run] { Car_Go(run); })));
}

bool Traffic::bumpedBy(const Node& ambulance)
{
    const auto hit =
        std::ranges::find_if(trafficCars, [&](Sprite* car) { return car->tag() == Armed && car->meets(ambulance); });
    if (hit == trafficCars.end())
        return false;

    Sprite& car = **hit;
    CallSound(bumpSound);
    car.run(sequence(scaleTo(0.15f, 1.05f * scene.layoutScale()), sound(bumpSound),
                     scaleTo(0.15f, 1.15f * scene.layoutScale())));
    // Until its next run arms it again, the search above passes this car over.
    car.setTag(Spent);
    car.setPosition(car.position() + knockBack);
    return true;
}

void Traffic::driveOff()
{
    const Vec2 exit = scene.GetPositionMin({designCentre.x, exitHeight});
    for (Sprite* car : trafficCars) {
        car->stopActions();
        car->setTag(Spent);
        const Vec2 place = car->position();
        // Cars at or below the bottom edge skip the drive and are put straight at the exit.
        if (place.y > 0)
            car->run(sequence(delay(0.5f), moveTo(secondsToLeave(place.y), {place.x, exit.y})));
        else
            car->setPosition(exit);
    }
}

} // namespace clinic
