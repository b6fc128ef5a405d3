#pragma once

#include "engine/Sprite.h"

namespace clinic {

class Scene;

/// Asks whether the child really wants to go back to the title. It starts out closed.
class ExitPopup {
public:
    /// `onLeaving` is called when the answer is yes, before anything else happens.
    explicit ExitPopup(
        Scene& scene, Callback onLeaving = [] {});

    void open() { setOpen(true); }
    /// While it is, the scene gives it every tap.
    bool isOpen() const { return backdrop.visible(); }
    void tap(Vec2 point);

private:
    void setOpen(bool open);

    Callback onLeaving;
    Sprite& backdrop;
    Sprite& panel;
    Sprite& yesButton = panel.add(sprite("Quillmore_Alert_yes_btn.png").at(155, 135));
    Sprite& noButton = panel.add(sprite("Quillmore_Alert_no_btn.png").at(390, 135));
    Sprite& moreGamesButton = panel.add(sprite("Quillmore_Alert_moregame_btn.png").at(625, 135));
};

} // namespace clinic
