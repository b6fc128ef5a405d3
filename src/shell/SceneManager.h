#pragma once

namespace clinic {

/// The one way from scene to scene. A switch builds its target at once, and the target takes over when the callback
/// that asked for it has returned; until then the old scene is whole. A switch stops no sound.
class SceneManager {
public:
    static void OnMainMenu();
    static void OnAmbulanceRacing();
    static void OnKits_Screen();
    static void OnPlayScreen();
    static void OnX_Ray_Screen();
    static void OnFootScreen();
    static void OnEarScreen();
    static void OnEyeCheckUpScreen();
    static void OnPlayScreen_Dentist();
    static void OnPlayScreen_Extra_Tools();
    static void OnToothBrush_Screen();
    static void OnLastScreen();
    static void OnSelf_Drawing_Class();
    static void OnMusic_Intrument_LevelScreen();
    static void OnMusic_Intrument();
};

} // namespace clinic
