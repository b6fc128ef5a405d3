#pragma once

#include "arrival/bag/BagTools.h"
#include "shell/HandHint.h"
#include "shell/LoadingOverlay.h"
#include "shell/Scene.h"

namespace clinic {

/// The doctor's bag. The child opens it, lays its nine tools out on a tray, and shuts it again.
class Kits_Screen : public Scene {
public:
    Kits_Screen();

private:
    enum class Step {
        OpenLatches = 0,
        Unlatched = 200,
        OpenBag = 201,
        TakeUpperTool = -1,
        TakeLowerTool = -2,
        ToolTaken = 1, ///< `held` says which.
        ToolPlaced = 10,
        TrayLeaving = 100,
        CloseBag = 101,
        CloseLeftLatch = 102,
        CloseRightLatch = 103,
        Packed = 104,
    };

    /// The left latch's tag counts the opened latches; the right one's never changes.
    enum LatchTag { NoneOpen = 1, LeftOpen = 2, BothOpen = 3 };

    void TouchOnSprite() override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void backKeyReleased() override;

    /// Uncovers the scene, whatever its name says.
    void CallMainMenu() { overlay.hide(); }

    bool tapToOpen();
    void tapToClose();
    void snap(Sprite& part, const char* picture);
    void BoxOpen();

    void take(BagTool& tool);
    void place(BagTool& tool);
    void CallPartical_T(Vec2 trayPoint, const std::string& file);
    void Tools_Ended() { step = Step::TakeUpperTool; }
    void Tools_Ended_2() { step = Step::TakeLowerTool; }

    void HandMoveCall();
    Action hint();
    void suggestTool(Half first, Half second);
    void pointAtLatch(const Sprite& latch);
    void stopHands();

    static void CallMethod();

    Sprite& background = add(stretched("Kit_Bg.png"));
    Sprite& bag = add(placed("Bag_Close.png", {318, 630}));
    Sprite& leftLatch = bag.add(sprite("Bag_Close_Lock2.png").at(116, 64).tagged(NoneOpen));
    Sprite& rightLatch = bag.add(sprite("Bag_Close_Lock2.png").at(510, 64).flippedX().tagged(NoneOpen));
    Sprite& tray = add(placed("Tray.png", {900, 345}));
    BagTools bagTools{bag, tray};
    Sprite& toolTip = tray.add(sprite("DummyLeft.png").at(175, 2400000).scaled(0.55f).hidden());
    HandHint trayHand{tray.add(sprite("Hand1.png").at(100, 100).rotated(-20).z(100).hidden())};
    HandHint bagHand{bag.add(sprite("Hand1.png").rotated(-20).z(100).hidden())};
    Sprite& backButton = addBackButton();
    LoadingOverlay overlay{*this, LoadingOverlay::Style::Pulsing};

    Step step = Step::OpenLatches;
    /// The tool that is neither in the bag nor in its place. There is never more than one.
    BagTool* held = nullptr;
};

} // namespace clinic
