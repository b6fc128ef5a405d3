#pragma once

#include "shell/Scene.h"

namespace clinic {

/// Where the child picks one of the seven instruments. It is played with the phone on its side, as they are.
class Music_Intrument_LevelScreen : public Scene {
public:
    Music_Intrument_LevelScreen();

private:
    struct Icon {
        Sprite& sprite;
        int instrument;
    };

    void TouchOnSprite() override;
    void backKeyReleased() override;

    std::vector<Icon> addIcons();
    void chooseInstrument();

    Sprite& background = add(stretched("Level_Screen_level_screen_instrumentbg.png"));
    Sprite& backButton = add(placed("Level_Screen_back_btn.png", {580, 1076}, 1.25f).rotated(90).z(100));
    Sprite& likeButton = add(placed("Level_Screen_like_btn.png", {580, 985}, 1.25f).rotated(90).z(100));
    std::vector<Icon> icons = addIcons();
    Sprite& moreGamesButton = add(placed("Level_Screen_more_button_2.png", {568, 67}).rotated(90).z(1));
};

} // namespace clinic
