#pragma once

#include "arrival/hub/TrayTool.h"

namespace clinic::hub {

/// Is dragged to the upper arm; a tap then presses its plunger.
class Injection : public TrayTool {
public:
    explicit Injection(Ambulance& ambulance);

    void tap(Vec2 windowPoint) override;
    void drag(Vec2 finger) override;
    void putAway();

private:
    void take() override;
    void HandMoveCall() override;
    void pressPlunger();

    Sprite& injection = view.add(sprite("Enjection.png").at(aboveTray).scaled(0.8f).hidden());
    Sprite& plunger = injection.add(sprite("Enjection_1.png").at(159, 107));
    Sprite& barrel = injection.add(sprite("Enjection_2.png").at(99, 70));
};

} // namespace clinic::hub
