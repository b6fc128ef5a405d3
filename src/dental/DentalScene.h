#pragma once

#include "dental/DentalFace.h"
#include "shell/HandHint.h"
#include "shell/Scene.h"
#include "shell/SkipButton.h"

namespace clinic {

/// What the dentist, braces and brushing scenes have in common: the surgery, the face, the hint, the way a
/// tool follows the finger, and the ways out.
class DentalScene : public Scene {
public:
    /// The point is in head space.
    void CallPartical(Vec2 point, const std::string& file) override;

    const DentalFace& patient() const { return face; }

protected:
    /// Tools wait out of sight to the right of the table, and go back to that x when they are done.
    static constexpr Vec2 toolParking{1200, 195};
    static constexpr int toolZ = 1000;
    static constexpr int aboveToolsZ = toolZ + 1;

    /// A tool with this tag answers no more taps.
    static constexpr int takenTag = 2;

    /// From the finger to a tool that it drags, and to that tool's working end.
    struct Grip {
        Vec2 tool{};
        Vec2 tip{};
    };

    DentalScene(std::string className, DentalFace::Visit visit);

    /// Ends the current step and begins the next.
    virtual void Complete_Task() = 0;
    /// Starts the current step's hint.
    virtual void Hand_Move_Call() = 0;
    // These two as steps of a sequence.
    Action completeTask();
    Action showHint();

    /// Leaves for the toy room if `touchPoint` is on the button, and says whether it did.
    bool skippedBy(const SkipButton& button) const;
    bool isFreeAndTapped(const Sprite& tool) const { return tool.tag() != takenTag && tapped(tool); }

    /// Stores `fingerPoint` and calls `dragTool`.
    void touchMoved(const Touch& touch) final;
    virtual void dragTool() = 0;
    /// Brings a tool and the tip to the finger, and has the patient watch it.
    void carry(Sprite& tool, const Grip& grip);
    void backKeyReleased() override;

    void Eye_MovingAnimation() { face.lookAt(fingerPoint); }
    void Eye_Animation_Call() { face.lookAhead(); }

    /// Sparkles at a point of head space, with their chime.
    void sparkleAt(Vec2 point);
    /// Slides a tool out to the right, at the height it has now.
    static Action leaving(const Node& tool, float seconds = 0.8f);

    Sprite& background = add(stretched("Last_BG.png"));
    DentalFace face;
    Sprite& head = face.head;
    /// Unseen: its box is the working end of whichever tool is dragged.
    Sprite& toolTip = head.add(sprite("Dentist_preomolar_b_1_.png").at(toolParking).opacity(0).z(aboveToolsZ));
    HandHint hint{head.add(sprite("Hand1.png").at(361, 64000).hidden().z(aboveToolsZ))};
    /// Where the latest move event was, in head space.
    Vec2 fingerPoint{0, 0};
};

} // namespace clinic
