/*
 * Lays a backdrop and a title over a scene and keeps the title moving while they are shown. The
 * style settles depth, place and motion once, at construction; showing and hiding then switch both
 * sprites together and restart or stop the stored motion.
 */
#include "shell/LoadingOverlay.h"

#include "shell/Scene.h"

namespace clinic {

namespace {

using Style = LoadingOverlay::Style;

int zOf(Style style)
{
    return style == Style::Pulsing ? 50000 : 10000;
}

Vec2 titlePointOf(Style style)
{
    return style == Style::Pulsing ? designCentre : Vec2{320, 575};
}

Action motionOf(Style style, float scale)
{
    const float small = 0.9f * scale;
    if (style == Style::Pulsing)
        return forever(scaleTo(0.5f, small), scaleTo(0.5f, scale));
    return forever(scaleTo(1.2f, {small, scale}), scaleTo(1.2f, {scale, small}), scaleTo(1.2f, scale));
}

} // namespace

LoadingOverlay::LoadingOverlay(Scene& scene, Style style)
    : backdrop(scene.add(scene.stretched("Lodding_Screen.png").z(zOf(style)))),
      title(scene.add(scene.placed("Title.png", titlePointOf(style)).z(zOf(style)))),
      titleMotion(motionOf(style, scene.uniformScale))
{
    show();
}

void LoadingOverlay::show()
{
    backdrop.show();
    title.show();
    // Without this, a second show with no hide between would leave two endless motions scaling the
    // title at once.
    title.stopActions();
    title.run(titleMotion);
}

void LoadingOverlay::hide()
{
    backdrop.hide();
    title.hide();
    title.stopActions();
}

} // namespace clinic
