#pragma once

#include "engine/Sprite.h"

#include <array>

namespace clinic {

struct SliderLayout;

/// One of the eye machine's four sliders. It moves one ghost of the chart along one axis; when the ghost is in line
/// its bulb lights and it locks for good. Points are window points.
class ChartSlider {
public:
    using Ghosts = std::array<Sprite*, 2>;

    /// Left, right, bottom left, bottom right.
    static std::vector<ChartSlider> addAll(Node& machine, const Ghosts& ghosts);

    bool aligned() const;
    bool drives(const Sprite& chart) const { return &chart == &ghost; }
    bool isUnder(Vec2 point) const { return knob.isUnder(point); }
    bool answers(Vec2 point) const { return !aligned() && isUnder(point); }

    /// The ghost goes by where the knob was before this move. The knob may overshoot its slot until the next.
    void follow(Vec2 finger);
    void keepInSlot();

private:
    ChartSlider(const SliderLayout& layout, Sprite& knob, Sprite& bulb, Sprite& ghost);

    void moveGhost(int reading);

    const SliderLayout& layout;
    Sprite& knob;
    Sprite& bulb;
    Sprite& ghost;
};

} // namespace clinic
