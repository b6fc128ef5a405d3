#pragma once

#include "engine/Canvas.h"
#include "playroom/colouring/Pencil.h"
#include "shell/Scene.h"

namespace clinic {

/// The colouring page: eight line pictures, six pencils and an eraser. To clear the page or to turn it, the scene
/// opens itself anew.
class Self_Drawing_Class : public Scene {
public:
    Self_Drawing_Class();

    /// Every stamp laid down on this page, the oldest first.
    const std::vector<Canvas::Stamp>& strokeList() const { return strokes; }

private:
    enum class Mode { Eraser = 100, Colour = 300 };

    Sprite& addButton(const std::string& icon, float designX);
    std::vector<Pencil> addPencils();
    /// Shows the outline that `Drawing_Index` names.
    void ShowAlert_Call();

    void Pencil_Animation_Call();
    void scheduleFidget();
    /// Its tag says which pencil fidgets next, from 0.
    Sprite& fidgetCounter() const { return pencils.front().holder(); }

    void TouchOnSprite() override;
    void touchMoved(const Touch& touch) override;
    void backKeyReleased() override;

    void tapPencils();
    bool isOnPaper(Vec2 point) const;

    /// Saves the page without its controls.
    void ImageGenerate1();
    static void saveToFileCallback(bool written);
    void showControls(bool shown);

    Sprite& background = add(stretched("Drawing_Quillmore_newcolorbook_painbg.png"));
    Sprite& frame = add(placed("Drawing_Quillmore_newcolorbook_frame.png", designCentre));
    Sprite& homeButton = addButton("Drawing_Quillmore_button1.png", 70);
    Sprite& clearButton = addButton("Drawing_Quillmore_button2.png", 195);
    Sprite& eraserButton = addButton("Drawing_Quillmore_button3.png", 445);
    Sprite& saveButton = addButton("Drawing_Quillmore_button4.png", 570);
    Sprite& outline = add(placed("Doodle1.png", {320, 630}).z(50));
    std::vector<Pencil> pencils = addPencils();
    Sprite& bottomPanel = add(stretched("Drawing_Quillmore_newcolorbook_bottom_panel.png", {320, 97}));
    Sprite& previousButton = add(placed("Drawing_Quillmore_next_btn2.png", {65, 295}).flippedX().z(100));
    Sprite& nextButton = add(placed("Drawing_Quillmore_next_btn2.png", {575, 295}).z(100));
    Sprite& adPanel = addAdPanel(Edge::Bottom);
    /// Each stamp is painted onto it once, so a frame costs the same however long the child has scribbled.
    Canvas& canvas = add(make<Canvas>(winSize));

    Mode drawingMode = Mode::Colour;
    Colour drawingColour = pencils.front().colour();
    std::vector<Canvas::Stamp> strokes;
};

} // namespace clinic
