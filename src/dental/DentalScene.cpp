/*
 * Turns finger moves into tool moves and lets the derived scenes chain their steps. touchMoved
 * stores the finger in head space and calls the scene's dragTool, which can use carry to move
 * tool, tip and gaze together. completeTask and showHint wrap the scene's own virtual methods as
 * actions, to be placed in a sequence.
 */
#include "dental/DentalScene.h"

#include "shell/InterfaceJNI.h"
#include "shell/Leaving.h"
#include "shell/SceneManager.h"

namespace clinic {

DentalScene::DentalScene(std::string className, DentalFace::Visit visit)
    : Scene(std::move(className), Praise::carriedOn()), face(*this, visit)
{
    addAdPanel(Edge::Top);
    toolTip.setScale(visit == DentalFace::Visit::Dentist ? 1 : 0.7f);
}

void DentalScene::CallPartical(Vec2 point, const std::string& file)
{
    addBurst(head, point, file);
}

Action DentalScene::completeTask()
{
    return call([this] { Complete_Task(); });
}

Action DentalScene::showHint()
{
    return call([this] { Hand_Move_Call(); });
}

bool DentalScene::skippedBy(const SkipButton& button) const
{
    if (!button.press(touchPoint))
        return false;
    InterfaceJNI::IntertialCall();
    SceneManager::OnLastScreen();
    return true;
}

void DentalScene::touchMoved(const Touch& touch)
{
    fingerPoint = head.fromWindow(touch.point);
    dragTool();
}

void DentalScene::carry(Sprite& tool, const Grip& grip)
{
    tool.setPosition(fingerPoint + grip.tool);
    toolTip.setPosition(fingerPoint + grip.tip);
    Eye_MovingAnimation();
}

void DentalScene::backKeyReleased()
{
    titleThenAdvertisement();
}

void DentalScene::sparkleAt(Vec2 point)
{
    CallPartical(point, cue::sparkles);
    CallSound(cue::chime);
}

Action DentalScene::leaving(const Node& tool, float seconds)
{
    // The height is read when this action is built, not when it runs, so a change of height
    // earlier in the same sequence would be undone.
    return moveTo(seconds, {toolParking.x, tool.position().y});
}

} // namespace clinic
