#include "engine/Input.h"

#include "engine/Screen.h"

namespace clinic {

void Input::fingerMoved(Finger finger, Vec2 point)
{
    if (waiting.empty() || waiting.back().kind != Kind::Move)
        waiting.push_back({Kind::Move, finger, point});
    else if (finger <= waiting.back().finger) // Of several fingers that move at once, the first counts.
        waiting.back() = {Kind::Move, finger, point};
}

bool Input::deliverNext(Screen& screen)
{
    if (waiting.empty() || (waiting.front().kind == Kind::Move && movedThisFrame))
        return false;
    const auto [kind, finger, point] = waiting.front();
    waiting.pop_front();

    if (kind == Kind::Back) {
        screen.backKeyReleased();
        return true;
    }

    const bool continues = kind != Kind::Down && lastPoints.contains(finger);
    const Touch touch{point, continues ? lastPoints[finger] : point};
    if (kind == Kind::Up)
        lastPoints.erase(finger);
    else
        lastPoints[finger] = point;
    movedThisFrame = movedThisFrame || kind == Kind::Move;

    if (!screen.listening())
        return true;
    if (kind == Kind::Down)
        screen.touchBegan(touch);
    else if (kind == Kind::Move)
        screen.touchMoved(touch);
    else
        screen.touchEnded(touch);
    return true;
}

} // namespace clinic
