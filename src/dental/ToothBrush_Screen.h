#pragma once

#include "dental/DentalScene.h"
#include "dental/brushing/BrushTray.h"
#include "dental/brushing/Foam.h"
#include "engine/Particles.h"

namespace clinic {

/// The last dental scene: choose a brush, put paste on it, brush both rows, wash them, and see the patient smile.
/// ToothBrush_Screen.cpp leads from step to step, and brushing/Touches.cpp answers the finger.
class ToothBrush_Screen : public DentalScene {
public:
    enum class Step {
        PickBrush = 0,
        BrushPicked = 1,
        SqueezePaste = 2,
        TakeBrush = 3,
        Brush = 4,
        TakeWaterTool = 5,
        Wash = 6,
        Washed = 7,
        Smiling = 8,
        Done = 9,
    };

    ToothBrush_Screen();

    Step currentStep() const { return step; }
    const Foam& foamOn(Row row) const { return row == Row::Upper ? upperFoam : lowerFoam; }

private:
    static constexpr int thingsZ = 10;
    static constexpr float pasteScale = 0.85f;
    static constexpr Vec2 leftParking{-405, 210};

    void Brush_After_Selection_Call();
    void Hand_Move_Call() override;
    void Complete_Task() override;
    void finishBrushing();
    void finishWashing();
    void smile();

    void TouchOnSprite() override;
    bool isArmedAndTapped(const Sprite& tool) const { return tool.tag() == armedTag && tapped(tool); }
    void pickBrush(int number);
    void pickUp(Sprite& tool, Step next);
    void squeezePaste();
    void startBrushing();
    void startWashing();
    /// The scrubbing sound, for as long as the bristles lie on the teeth.
    void Masking_Call();
    void CallParticalToothFin(Vec2 point, const std::string& file);
    void CallParticalWater(const std::string& file);

    void dragTool() override;
    void dragBrush();
    void dragWaterTool();
    /// Each is null unless the tip is on a foam that still needs it.
    Foam* foamToBrush();
    Foam* foamToWash();

    void touchEnded(const Touch& touch) override;
    void backKeyReleased() override;

    Step step = Step::PickBrush;
    int chosenBrush = 0;

    Foam upperFoam{face, Row::Upper};
    Foam lowerFoam{face, Row::Lower};
    Sprite& smilingFace = head.add(sprite("New_smile_teethface.png").at(357, 636).hidden().z(DentalFace::onFaceZ));

    Sprite& backButton = addBackButton();
    SkipButton skipButton = SkipButton::still(*this, "Skip_button.png", {150, 975});

    Sprite& waterTool =
        head.add(sprite("water_pumo_tool.png").at(toolParking).scaled(0.85f).rotated(90).tagged(armedTag).z(thingsZ));
    BrushTray tray{head, thingsZ};
    Sprite& heldBrush = head.add(sprite(BrushTray::sidePicture(1)).at(leftParking).hidden().z(thingsZ));
    Sprite& pasteBlob = heldBrush.add(sprite("Brush_3.png").anchored(0, 0.5f).at(0, 118).scaled({0, 1}).z(thingsZ));
    Sprite& toothpaste =
        head.add(sprite("Toothpaste1.png").at(leftParking).scaled(pasteScale).tagged(armedTag).z(thingsZ));
    /// Unseen: where the brush counts as being on the teeth.
    Sprite& upperArea = head.add(sprite("Dentist_aparato_light_up_New.png").at(360, 805).opacity(0).z(thingsZ));
    Sprite& lowerArea = head.add(sprite(upperArea.picture()).at(360, 665).flippedY().opacity(0).z(thingsZ));

    /// Each is null until its tool is taken.
    Particles* brushBubbles = nullptr;
    Particles* waterJet = nullptr;
    SoundLoop brushLoop;
    SoundLoop waterLoop;
};

} // namespace clinic
