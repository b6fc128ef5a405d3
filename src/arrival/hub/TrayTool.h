#pragma once

#include "arrival/hub/Procedure.h"

namespace clinic::hub {

/// A procedure that starts in the usual way: the tray brings a tool, the hand points at it, a tap takes it and the
/// tray leaves.
class TrayTool : public Procedure {
public:
    struct Offer {
        /// The step at which a tap takes the tool.
        Step step;
        float scale = 1;
        float rotation = 0;
        float secondsBeforeTray = 0.5f;
        float secondsBeforeHand = 0;
        float secondsToLeave = 0.35f;
        /// Whether `HandMoveCall` runs when the empty tray is gone.
        bool hintOnceGone = false;
    };

    TrayTool(Ambulance& ambulance, const std::string& picture, const Offer& offer);

    void begin() override;
    void tap(Vec2 windowPoint) override;
    void layOnTray() { onTray.show(); }

protected:
    void bringTray();
    virtual void pointAtTray();
    /// The tool is off the tray; this puts it in the child's hand.
    virtual void take() = 0;

    /// The usual hint for a drag: the hand dips towards the place.
    void pointDownAt(Vec2 place) { hand.bob(place + Vec2{60, 100}, place + Vec2{60, 40}, 0.6f); }

    /// Where most tools appear when taken, just above the tray.
    static constexpr Vec2 aboveTray{507, -252};

    Sprite& tray = ambulance.tray;
    Sprite& onTray;

private:
    Offer offer;
};

} // namespace clinic::hub
