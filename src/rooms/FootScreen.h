#pragma once

#include "rooms/TreatmentRoom.h"
#include "rooms/foot/Foot.h"
#include "rooms/foot/Tweezers.h"
#include "rooms/foot/WaitingClock.h"
#include "shell/HandHint.h"

namespace clinic {

/// The foot-care room. Nine tools come in, one after another; a tap takes each, and a drag treats its marks.
/// FootScreen.cpp brings the tools and sends them off, and foot/Touches.cpp is what the finger does with them.
class FootScreen : public TreatmentRoom {
public:
    enum class Step {
        TakeTweezers = 1,
        PullSplinter = 2,
        DropSplinter = 3,
        TakeTissue = 4,
        WipeDust = 5,
        TakeSyringe = 6,
        Inject = 7,
        TakeIce = 8,
        CoolToes = 9,
        TakeFirstBandage = 10,
        StickFirstBandage = 11,
        TakeSecondBandage = 12,
        StickSecondBandage = 13,
        Bandaged = 14,
        StartClock = 15,
        WaitForClock = 16,
        TakeCotton = 17,
        CleanWounds = 18,
        TakeSpray = 19,
        Spray = 20,
        TakeTube = 21,
        CarryTube = 22,
        SqueezeTube = 23,
        TakeCreamHand = 24,
        RubCream = 25,
        Celebrate = 26,
        Finished = 27,
    };

    FootScreen();

    Step currentStep() const { return step; }
    /// The tool that this step wants tapped, or null.
    Sprite* wantedTool() const;

    /// Where a dragged tool and its unseen tip are, from the finger.
    struct Grip {
        Vec2 tool; ///< In window points.
        Vec2 tip;  ///< In the foot's pixels.
    };

    /// How a tool wears its marks away.
    struct Rubbing {
        Grip grip;
        const char* sound;
        int fadePerMove;
    };

private:
    static constexpr Vec2 onCounter{320, 150};

    Foot furnish();
    Sprite& addTool(const std::string& picture, float factor = 1);
    void CallPartical_Ice(Vec2 point, const std::string& file);

    void Load_Tools_Call();
    void Call_Compeleted();
    void HandMoveCall();
    Action complete();

    /// The wanted tool comes in level, from a design point beside the window to the middle of the counter.
    void slideIn(Vec2 from);
    void changeTools(Step next, std::initializer_list<Sprite*> used, float exitX);
    static void leave(Sprite& tool, Vec2 exit);
    void takeBandagesOff();
    void bringCreamHand();
    void celebrate();

    void TouchOnSprite() override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    void takeTool();
    void beginTreating(const Foot::Marks& marks, Step next);
    void unpackBandage();
    void carry(Sprite& tool, const Grip& grip, Vec2 finger);
    /// The mark that the tip has reached, or null. Reaching one ends the hint.
    const Foot::Mark* reach(const Foot::Marks& marks);
    void heal(const Foot::Mark& mark);

    void pullSplinter(Vec2 finger);
    void dropSplinter(Vec2 finger);
    void rub(Sprite& tool, const Foot::Marks& marks, const Rubbing& rubbing, Vec2 finger);
    void inject(Vec2 finger);
    void stickBandage(Vec2 finger);
    void spray(Vec2 finger);
    void stopSpraying();
    void squeezeTube(Vec2 finger);
    void rubCream(Vec2 finger);

    Step step = Step::TakeTweezers;
    SoundLoop rubbingSound;

    Foot foot = furnish();
    WaitingClock clock{*this};
    Tweezers tweezers{*this};
    Sprite& tissueBox = addTool("FootCareScreen_thump_tissue_paper.png");
    Sprite& tissue = addTool("FootCareScreen_tissue_paper.png");
    Sprite& syringe = addTool("FootCareScreen_thump_injection.png");
    Sprite& iceBowl = addTool("FootCareScreen_thump_ice.png");
    Sprite& iceCube = addTool("FootCareScreen_use_ice.png");
    Sprite& bandageBox = addTool("FootCareScreen_thump_banduge.png");
    Sprite& bandage = addTool("FootCareScreen_banguge.png");
    Sprite& cotton = addTool("FootCareScreen_Cotton.png");
    Sprite& sprayBottle = addTool("FootCareScreen_Foot_spery_bottle.png");
    Sprite& creamTube = addTool("FootCareScreen_cream1.png");
    Sprite& creamHand = addTool("JelHand.png", 1.125f);
    HandHint hint{addHand()};
};

} // namespace clinic
