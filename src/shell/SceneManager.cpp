/*
 * Switches scenes through one template, which the public methods merely instantiate with their
 * target. The scene headers are included here and not in the class's own header, so a scene can
 * include the manager without drawing in all the others. A new scene needs its include here, a
 * declaration and a one-line method.
 */
#include "shell/SceneManager.h"

#include "arrival/AmbulanceRacing.h"
#include "arrival/Kits_Screen.h"
#include "arrival/PlayScreen.h"
#include "dental/PlayScreen_Dentist.h"
#include "dental/PlayScreen_Extra_Tools.h"
#include "dental/ToothBrush_Screen.h"
#include "engine/Stage.h"
#include "playroom/LastScreen.h"
#include "playroom/Music_Intrument.h"
#include "playroom/Music_Intrument_LevelScreen.h"
#include "playroom/Self_Drawing_Class.h"
#include "rooms/EarScreen.h"
#include "rooms/EyeCheckUpScreen.h"
#include "rooms/FootScreen.h"
#include "rooms/X_Ray_Screen.h"
#include "shell/MainMenu.h"

namespace clinic {

namespace {

// The target must derive from Scene and have a public constructor without arguments. If memory
// runs out while it is built, create returns null and that null is what gets presented; other
// exceptions pass through to the caller.
template <class Target>
void switchTo()
{
    // Emptied before the target's constructor asks for its pictures, so the call cannot drop what
    // the new scene has just loaded.
    stage().emptyTextureCache();
    stage().present(Scene::create<Target>());
}

} // namespace

void SceneManager::OnMainMenu()
{
    switchTo<MainMenu>();
}

void SceneManager::OnAmbulanceRacing()
{
    switchTo<AmbulanceRacing>();
}

void SceneManager::OnKits_Screen()
{
    switchTo<Kits_Screen>();
}

void SceneManager::OnPlayScreen()
{
    switchTo<PlayScreen>();
}

void SceneManager::OnX_Ray_Screen()
{
    switchTo<X_Ray_Screen>();
}

void SceneManager::OnFootScreen()
{
    switchTo<FootScreen>();
}

void SceneManager::OnEarScreen()
{
    switchTo<EarScreen>();
}

void SceneManager::OnEyeCheckUpScreen()
{
    switchTo<EyeCheckUpScreen>();
}

void SceneManager::OnPlayScreen_Dentist()
{
    switchTo<PlayScreen_Dentist>();
}

void SceneManager::OnPlayScreen_Extra_Tools()
{
    switchTo<PlayScreen_Extra_Tools>();
}

void SceneManager::OnToothBrush_Screen()
{
    switchTo<ToothBrush_Screen>();
}

void SceneManager::OnLastScreen()
{
    switchTo<LastScreen>();
}

void SceneManager::OnSelf_Drawing_Class()
{
    switchTo<Self_Drawing_Class>();
}

void SceneManager::OnMusic_Intrument_LevelScreen()
{
    switchTo<Music_Intrument_LevelScreen>();
}

void SceneManager::OnMusic_Intrument()
{
    switchTo<Music_Intrument>();
}

} // namespace clinic
