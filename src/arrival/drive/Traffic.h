#pragma once

#include "shell/Scene.h"

#include <array>

namespace clinic {

/// The cars that the ambulance overtakes, one to a track. Each can be bumped once on each of its runs.
class Traffic {
public:
    enum Tag { Armed = 1, Spent = 2 };

    static constexpr int trackCount = 6;
    /// The design height to which everyone drives off at the finish.
    static constexpr float exitHeight = 1550;

    explicit Traffic(Scene& scene);

    void start();
    /// Knocks back the first armed car that the ambulance touches, and says whether there was one.
    bool bumpedBy(const Node& ambulance);
    void driveOff();

private:
    struct Run;

    Vec2 trackStart(int track) const;
    void Car_Go(const Run& run);

    Scene& scene;
    std::array<Sprite*, trackCount> trafficCars{};
};

} // namespace clinic
