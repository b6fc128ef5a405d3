/*
 * Moves an ear tool between compressed design points and swaps its tray picture for the held one.
 */
#include "rooms/ear/EarTool.h"

namespace clinic {

// Waits at x = 1500, beside the window, until slideIn places it.
EarTool::EarTool(TreatmentRoom& room, Ear& ear, Pictures pictures)
    : body(room.add(room.compressed(pictures.held, {1500, 220}))), room(room), ear(ear), pictures(pictures)
{
}

void EarTool::slideIn(Vec2 from, const Action& then)
{
    body.setPicture(pictures.onTray);
    body.setPosition(room.GetPositionMinCompress(from));
    // `then` runs once the tool has arrived.
    body.run(sequence(slideTo({designCentre.x, from.y}), then));
}

void EarTool::follow(Vec2 finger, Vec2 offset)
{
    body.setPosition(finger + Vec2{offset.x, offset.y * room.uniformScale});
}

Action EarTool::slideTo(Vec2 designPoint) const
{
    return moveTo(slideSeconds, room.GetPositionMinCompress(designPoint));
}

} // namespace clinic
