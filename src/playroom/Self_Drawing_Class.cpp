/*
 * Runs one colouring page: a finger moving over the paper leaves stamps in the chosen pencil's
 * colour, or in white after the eraser. `Drawing_Index` outlives the scene and tells the
 * constructor which outline to show, so turning or clearing the page means setting it and opening
 * the scene again. The eraser and the pencils set the mode and colour that `touchMoved` reads for
 * each move. Meanwhile a timer that is set again from its own callback makes the pencils fidget in
 * turn.
 */
#include "playroom/Self_Drawing_Class.h"

#include "engine/Stage.h"
#include "shell/InterfaceJNI.h"
#include "shell/SceneManager.h"
#include "shell/SharedState.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace clinic {

namespace {

struct PencilPlace {
    Vec2 point{};
    float rotation;
    Colour colour;
};

constexpr std::array pencilPlaces{
    PencilPlace{{90, 135}, -15, {16, 224, 233}},  // turquoise
    PencilPlace{{180, 145}, -10, {233, 16, 219}}, // magenta
    PencilPlace{{270, 152}, 0, {32, 233, 16}},    // green
    PencilPlace{{370, 152}, 0, {233, 16, 21}},    // red
    PencilPlace{{460, 145}, 10, {0, 105, 226}},   // blue
    PencilPlace{{550, 135}, 15, {233, 191, 16}},  // yellow
};

// The range of `Drawing_Index`, which is also the number in the name of the outline's picture.
constexpr int firstPicture = 1;
constexpr int lastPicture = 8;
/// The opacity of an arrow with no picture beyond it.
constexpr int dimmed = 150;
/// In design points.
constexpr Box drawingBounds{{40, 295}, {600, 875}};

void openPage(int picture)
{
    CallSound(cue::taken);
    Drawing_Index = picture;
    SceneManager::OnSelf_Drawing_Class();
}

} // namespace

Self_Drawing_Class::Self_Drawing_Class() : Scene("Self_Drawing_Class")
{
    // Comes before all that reads the index: a 9 becomes 8 here, which picks the last outline and
    // dims the next arrow.
    Drawing_Index = std::clamp(Drawing_Index, firstPicture, lastPicture);
    ShowAlert_Call();
    // The opacity is more than a look: `TouchOnSprite` takes an arrow at `dimmed` as locked.
    previousButton.setOpacity(Drawing_Index == firstPicture ? dimmed : fullOpacity);
    nextButton.setOpacity(Drawing_Index == lastPicture ? dimmed : fullOpacity);
    InterfaceJNI::BannerShow_Footer();
    InterfaceJNI::ImagePermission();
    // Tags count from 0, so the second pencil in the row fidgets first.
    fidgetCounter().setTag(1);
    scheduleFidget();
}

Sprite& Self_Drawing_Class::addButton(const std::string& icon, float designX)
{
    auto& button = add(placed("Drawing_Quillmore_greenbox.png", {designX, 1105}, 0.8f));
    button.add(sprite(icon).at(64, 55));
    return button;
}

std::vector<Pencil> Self_Drawing_Class::addPencils()
{
    std::vector<Pencil> added;
    for (const auto& [point, rotation, colour] : pencilPlaces) {
        // The number is taken before the pencil is added: with none in the list the name ends in
        // 1, with five in 6.
        const auto picture = "Tovarine_pencil_color_" + std::to_string(added.size() + 1) + ".png";
        auto& holder = add(sprite(picture).at(GetPositionMin(point)).anchored(0.5f, 0).scaled(0.95f).rotated(rotation));
        added.emplace_back(holder, colour);
    }
    return added;
}

void Self_Drawing_Class::ShowAlert_Call()
{
    outline.setPicture("Doodle" + std::to_string(Drawing_Index) + ".png");
}

void Self_Drawing_Class::scheduleFidget()
{
    startTimer("fidget", 3.15f, [this] { Pencil_Animation_Call(); });
}

void Self_Drawing_Class::Pencil_Animation_Call()
{
    const int turn = fidgetCounter().tag();
    pencils.at(turn).fidget();
    // Wraps after the last pencil: with six of them, turn 5 gives (5 + 1) % 6 = 0.
    fidgetCounter().setTag((turn + 1) % static_cast<int>(pencils.size()));
    scheduleFidget();
}

void Self_Drawing_Class::TouchOnSprite()
{
    if (tapped(saveButton)) {
        CallSound(cue::taken);
        ImageGenerate1();
    } else if (tapped(homeButton)) {
        CallSound(cue::taken);
        SceneManager::OnLastScreen();
        InterfaceJNI::BannerHide();
        InterfaceJNI::IntertialCall();
    } else if (tapped(eraserButton)) {
        CallSound(cue::taken);
        drawingMode = Mode::Eraser;
    } else if (tapped(clearButton)) {
        // Opening the same picture again is what clears the page, as the new scene starts with no
        // strokes.
        openPage(Drawing_Index);
    } else if (tapped(nextButton) && nextButton.opacity() != dimmed) {
        // The opacity test keeps the index from passing the last picture. A tap on a dimmed arrow
        // falls through to the pencils.
        openPage(Drawing_Index + 1);
    } else if (tapped(previousButton) && previousButton.opacity() != dimmed) {
        openPage(Drawing_Index - 1);
    } else {
        tapPencils();
    }
}

void Self_Drawing_Class::tapPencils()
{
    // After the eraser even the chosen pencil answers, or the child would go on erasing.
    const auto hit = std::ranges::find_if(pencils, [this](const Pencil& pencil) {
        return tapped(pencil.holder()) && (!pencil.chosen() || drawingMode == Mode::Eraser);
    });
    // A tap on the pencil already in use ends here too, with no sound and no squeeze.
    if (hit == pencils.end())
        return;
    // Comparing addresses marks the pencil that was hit and clears the mark on the others, so no
    // two are chosen at once.
    for (auto& pencil : pencils)
        pencil.setChosen(&pencil == &*hit);
    drawingMode = Mode::Colour;
    drawingColour = hit->colour();
    CallSound(cue::taken);
    hit->squeeze();
}

bool Self_Drawing_Class::isOnPaper(Vec2 point) const
{
    // The corners are design points and go through the same mapping as the pencils' places before
    // the touch is compared with them.
    const Box bounds{GetPositionMin(drawingBounds.min), GetPositionMin(drawingBounds.max)};
    return bounds.contains(point) && frame.isUnder(point);
}

void Self_Drawing_Class::touchMoved(const Touch& touch)
{
    const float length = glm::distance(touch.point, touch.previous);
    // A length of 0 has to leave here, because the step below divides by it.
    if (length <= 0 || !isOnPaper(touch.point))
        return;

    // One stamp to a point, from the finger back to where it was. The eraser is white paint.
    const Vec2 step = (touch.previous - touch.point) / length;
    const Colour colour = drawingMode == Mode::Eraser ? white : drawingColour;
    // Rounded up, so a move of 2.3 points gives 3 stamps, at 0, 1 and 2 points back from the
    // finger, and a move of 0.4 still gives one.
    const auto count = static_cast<std::size_t>(std::ceil(length));
    for (std::size_t stamp = 0; stamp < count; ++stamp)
        strokes.push_back({touch.point + step * static_cast<float>(stamp), colour});
    // The span covers just the stamps pushed by this move. It is made after the loop, since a push
    // may move the vector's storage.
    canvas.stamp("brush.png", 1.1f * uniformScale, std::span(strokes).last(count));
}

void Self_Drawing_Class::backKeyReleased()
{
    InterfaceJNI::IntertialCall();
    SceneManager::OnLastScreen();
}

// The controls are hidden only around the call, and come back whatever becomes of the file: the
// outcome goes to the callback alone.
void Self_Drawing_Class::ImageGenerate1()
{
    showControls(false);
    stage().savePicture(savedPictureFile, saveToFileCallback);
    showControls(true);
}

void Self_Drawing_Class::saveToFileCallback(bool written)
{
    if (written)
        InterfaceJNI::Saveimage();
}

// The frame, the outline and the canvas are not in the list, so they stay visible for the saved
// picture. A new control has to be added here, or it will be saved along with the drawing.
void Self_Drawing_Class::showControls(bool shown)
{
    for (Sprite* control : {&background, &bottomPanel, &adPanel, &homeButton, &clearButton, &eraserButton, &saveButton,
                            &previousButton, &nextButton})
        control->setVisible(shown);
    for (const auto& pencil : pencils)
        pencil.holder().setVisible(shown);
}

} // namespace clinic
