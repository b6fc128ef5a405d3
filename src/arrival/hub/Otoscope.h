#pragma once

#include "arrival/hub/TrayTool.h"

namespace clinic::hub {

struct Ear;

/// Looks into each ear. A shadow of the otoscope shows where to hold it.
class Otoscope : public TrayTool {
public:
    explicit Otoscope(Ambulance& ambulance);

    void drag(Vec2 finger) override;
    void putAway();

private:
    void take() override;
    void HandMoveCall() override;
    void showShadowAt(const Ear& ear);
    bool reaches(const Ear& ear, Vec2 finger);
    void lookInto(const Ear& ear, Step next, const Action& afterwards);

    Sprite& shadow = view.add(sprite("Otoscope.png").at(aboveTray).scaled(0.8f).tinted(black).opacity(180).hidden());
    Sprite& otoscope = view.add(sprite("Otoscope.png").at(aboveTray).scaled(0.8f).hidden());
};

} // namespace clinic::hub
