/*
 * Gives scenes their common ground: it measures the window against the design size, places sprites
 * by design points and offers ready-made steps for sequences. The scales are fixed at
 * construction, and placements multiply by them. A touch is stored as a point before the scene's
 * own handler is called, because the handler's hit tests read that point.
 */
#include "shell/Scene.h"

#include "engine/Particles.h"
#include "engine/Stage.h"

#include <algorithm>

namespace clinic {

void addBurst(Node& parent, Vec2 point, const std::string& file, const BurstStyle& style)
{
    auto& particles = parent.add(make<Particles>(file).at(point).scaled(style.scale).z(style.z));
    // The node removes itself, so callers keep no hold on a burst.
    particles.run(sequence(delay(style.seconds), removeSelf()));
}

Scene::Scene(std::string className, Praise praise)
    : winSize(stage().size()), layoutScaleX(winSize.x / designSize.x), layoutScaleY(winSize.y / designSize.y),
      uniformScale(std::min(layoutScaleX, layoutScaleY)), praiseRotation(praise)
{
    setName(std::move(className));
}

Vec2 Scene::undistorted(Vec2 designPoint, float column) const
{
    // In a window of 1280 by 1136 the scales are 2 and 1, so a point at x 320 with column 320
    // lands at 320 + 320 = 640, the middle. In a narrow window the added part is 0.
    return designPoint * uniformScale + Vec2{(layoutScaleX - uniformScale) * column, 0};
}

Draft<Sprite> Scene::placed(const std::string& picture, Vec2 designPoint, float factor) const
{
    return sprite(picture).at(GetPositionMin(designPoint)).scaled(factor * uniformScale);
}

Draft<Sprite> Scene::stretched(const std::string& picture, Vec2 designPoint) const
{
    return sprite(picture).at(GetPositionMin(designPoint)).scaled(layoutScale());
}

void Scene::CallPartical(Vec2 point, const std::string& file)
{
    addBurst(*this, point, file, {.scale = uniformScale});
}

Action Scene::enableTouch()
{
    return call([this] { TouchEnable(true); });
}

Action Scene::burst(Vec2 point, std::string file)
{
    // Point and file are captured by value, since the step runs after this call has returned.
    return call([this, point, file = std::move(file)] { CallPartical(point, file); });
}

Action Scene::praise()
{
    return call([this] { RandomSound(); });
}

Sprite& Scene::addAdPanel(Edge edge)
{
    return add(stretched("AddPannel.png", {320, edge == Edge::Top ? 1081 : 55}).z(adPanelZ));
}

Sprite& Scene::addBackButton()
{
    return add(placed("BT_Back.png", {65, 1071}).z(1000));
}

void Scene::touchBegan(const Touch& touch)
{
    touchPoint = touch.point;
    TouchOnSprite();
}

} // namespace clinic
