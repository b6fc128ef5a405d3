#pragma once

#include "engine/Sprite.h"

namespace clinic {

class Scene;

/// Covers a scene with the game's title. It starts out shown, and never keeps touches from the scene.
class LoadingOverlay {
public:
    enum class Style {
        Pulsing,   ///< The bag, the examination and the toy room.
        Squeezing, ///< The dental scenes.
    };

    LoadingOverlay(Scene& scene, Style style);

    void show();
    void hide();

private:
    Sprite& backdrop;
    Sprite& title;
    Action titleMotion;
};

} // namespace clinic
