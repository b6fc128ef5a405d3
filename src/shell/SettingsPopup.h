#pragma once

#include "engine/Sprite.h"

namespace clinic {

class Scene;

/// The title's music and sound switches. The stored settings are their only state. It starts out closed.
class SettingsPopup {
public:
    explicit SettingsPopup(Scene& scene);

    /// Makes the effects as loud as the sound switch says.
    static void applyVolume();

    void open();
    /// While it is, the title gives it every tap.
    bool isOpen() const { return dimBackdrop.visible(); }
    void tap(Vec2 point);

private:
    void toggleMusic();
    void toggleEffects();

    float restScale;
    Sprite& dimBackdrop;
    Sprite& panel;
    Sprite& soundSwitch;
    Sprite& musicSwitch;
    Sprite& okButton;
};

} // namespace clinic
