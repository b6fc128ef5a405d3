#pragma once

#include "dental/DentalFace.h"
#include "shell/Scene.h"
#include "shell/SkipButton.h"

namespace clinic {

/// What the dentist, braces and brushing scenes have in common: the surgery, the face, and the ways out.
class DentalScene : public Scene {
public:
    /// The point is in head space.
    void CallPartical(Vec2 point, const std::string& file) override;

    const DentalFace& patient() const { return face; }

protected:
    static constexpr auto sparkles = "bl_MackUp.plist";
    /// The unseen sprite whose box is the working end of whichever tool is dragged.
    static constexpr auto toolTipPicture = "Dentist_preomolar_b_1_.png";
    /// Tools wait out of sight to the right of the table, and go back to that x when they are done.
    static constexpr Vec2 toolParking{1200, 195};
    static constexpr int toolZ = 1000;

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

    /// Stores `fingerPoint` and calls `dragTool`.
    void touchMoved(const Touch& touch) final;
    virtual void dragTool() = 0;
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
    /// Where the latest move event was, in head space.
    Vec2 fingerPoint{0, 0};
};

} // namespace clinic
