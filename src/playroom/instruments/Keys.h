#pragma once

#include "engine/Sprite.h"

namespace clinic {

struct KeyPlan {
    Vec2 place;
    const char* sound;
    const char* picture;
    const char* pressedPicture = nullptr;
};

struct Key {
    std::size_t index; ///< From 0, in the order of adding.
    Sprite& sprite;
    KeyPlan plan;

    void showPressed(bool pressed) const { sprite.setPicture(pressed ? plan.pressedPicture : plan.picture); }
    /// Shows the pressed picture for that long, whatever the finger does.
    void showPressedFor(float seconds) const;
};

/// An instrument's keys, and the rule that lets a finger resting on one sound it only once: a key answers while it
/// is armed, and answering disarms it. Keys are tried in the order of adding; points are window points.
class Keys {
public:
    using Answer = std::function<void(const Key&)>;

    /// Whether a key that answers arms the others again, or they all wait for `rearm`.
    enum class Rearming { ByEachOther, AllAtOnce };

    Keys(Node& root, Rearming rearming) : root(root), rearming(rearming) {}

    Sprite& add(const KeyPlan& plan);
    const std::vector<Key>& all() const { return keys; }

    void answerFirstArmed(Vec2 point, const Answer& answer);
    void answerEveryArmed(Vec2 point, const Answer& answer);
    /// Neither minds nor changes which keys are armed.
    void answerEvery(Vec2 point, const Answer& answer) const;
    void rearm();

    /// Shows the keys that are not armed pressed, and the others at rest.
    void showWhichAreDown() const;

private:
    /// Returns whether the key answered.
    bool offer(const Key& key, Vec2 point, const Answer& answer);

    Node& root;
    Rearming rearming;
    std::vector<Key> keys;
};

} // namespace clinic
