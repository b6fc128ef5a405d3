/*
 * Keeps each key's armed state in its sprite's tag and decides which keys under a point may
 * answer. Both searches for armed keys go through `offer`, while `answerEvery` looks only at where
 * the point lies.
 */
#include "playroom/instruments/Keys.h"

#include "shell/Conventions.h"

namespace clinic {

namespace {
constexpr int soundedTag = 2;
} // namespace

void Key::showPressedFor(float seconds) const
{
    showPressed(true);
    // The animation of a single frame serves to put the resting picture back.
    sprite.run(sequence(delay(seconds), animate({plan.picture}, 0.01f)));
}

Sprite& Keys::add(const KeyPlan& plan)
{
    auto& added = root.add(sprite(plan.picture).at(plan.place).tagged(armedTag));
    keys.push_back({keys.size(), added, plan});
    return added;
}

bool Keys::offer(const Key& key, Vec2 point, const Answer& answer)
{
    if (key.sprite.tag() != armedTag || !key.sprite.isUnder(point))
        return false;
    if (rearming == Rearming::ByEachOther)
        rearm();
    // Comes after `rearm`, which would arm this key again, and before the answer, so that an
    // answer that rearms the keys has the last word.
    key.sprite.setTag(soundedTag);
    answer(key);
    return true;
}

void Keys::answerFirstArmed(Vec2 point, const Answer& answer)
{
    for (const auto& key : keys)
        if (offer(key, point, answer))
            return;
}

void Keys::answerEveryArmed(Vec2 point, const Answer& answer)
{
    for (const auto& key : keys)
        offer(key, point, answer);
}

void Keys::answerEvery(Vec2 point, const Answer& answer) const
{
    for (const auto& key : keys)
        if (key.sprite.isUnder(point))
            answer(key);
}

void Keys::rearm()
{
    for (const auto& key : keys)
        key.sprite.setTag(armedTag);
}

void Keys::showWhichAreDown() const
{
    for (const auto& key : keys)
        key.showPressed(key.sprite.tag() == soundedTag);
}

} // namespace clinic
