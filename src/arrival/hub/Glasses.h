#pragma once

#include "arrival/hub/TrayTool.h"

namespace clinic::hub {

/// The last tool: after her eye check-up the baby gets glasses.
class Glasses : public TrayTool {
public:
    explicit Glasses(Ambulance& ambulance);

    void drag(Vec2 finger) override;
    /// Leaves a moment to look at her before the dentist.
    void admire();

private:
    void take() override;
    void HandMoveCall() override;

    Sprite& glasses = view.add(sprite("Tool3.png").at(aboveTray).hidden());
};

} // namespace clinic::hub
