#pragma once

#include "rooms/xray/CloseUp.h"
#include "shell/HandHint.h"

#include <array>

namespace clinic {

/// The window that rides up and down a column and shows what is in its `view`. It slides in as soon as it is made.
/// Points are window points, heights are the body panel's.
class XRayMachine {
public:
    explicit XRayMachine(Node& bodyPanel);

    /// Its children are seen only through the machine's glass, and only while it is switched on.
    Node& view() const { return xRayView; }
    const Node& fingerLine() const { return aimingLine; }
    float height() const { return frame.position().y; }

    bool switchIsUnder(Vec2 point) const { return powerSwitch.isUnder(point); }
    bool gripIsUnder(Vec2 point) const { return grip.isUnder(point); }

    void switchOn();
    /// Rides to the finger's height if the finger holds the grip, and says whether it did.
    bool follow(Vec2 finger);
    void closeIn(const CloseUp& closeUp);
    void openViewfinder() { resetCorners(1); }
    /// Clears the glass and points at the switch.
    void finishScan();
    void switchOffAndLeave();

private:
    void slideIn();
    void rideTo(float height);
    void resetCorners(float scale);
    void pointAtSwitch(Vec2 from);

    /// A twin of the frame, behind the view, whose alpha cuts the view out.
    Sprite& stencil;
    Node& xRayView;
    Sprite& column;
    Sprite& frame;
    Sprite& powerSwitch;
    std::array<Sprite*, 4> corners;
    std::array<Sprite*, 2> scanLines;
    /// Never seen; it lies over the handle.
    Sprite& grip;
    Sprite& aimingLine;
    HandHint hand;
    bool arrived = false;
};

} // namespace clinic
