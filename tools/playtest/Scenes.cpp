/*
 * Ties the name of each scene to the function that opens it and the player that knows its right
 * touches. Game opens scenes by name through this table, the monkey picks from it at random, and
 * the road measures its coverage against it.
 */
#include "playtest/Scenes.h"

#include "playtest/players/Players.h"
#include "shell/SceneManager.h"

#include <array>
#include <stdexcept>

namespace clinic {

namespace {

// The names must match what the running scene gives as its own name, since playRoad compares the
// two. A scene added here also has to lie on the road from the title, or playRoad throws at the
// end.
constexpr std::array scenes{
    SceneEntry{"MainMenu", SceneManager::OnMainMenu, playTitle},
    SceneEntry{"AmbulanceRacing", SceneManager::OnAmbulanceRacing, playDrive},
    SceneEntry{"Kits_Screen", SceneManager::OnKits_Screen, playBag},
    SceneEntry{"PlayScreen", SceneManager::OnPlayScreen, playExamination},
    SceneEntry{"X_Ray_Screen", SceneManager::OnX_Ray_Screen, playXRay},
    SceneEntry{"FootScreen", SceneManager::OnFootScreen, playFoot},
    SceneEntry{"EarScreen", SceneManager::OnEarScreen, playEar},
    SceneEntry{"EyeCheckUpScreen", SceneManager::OnEyeCheckUpScreen, playEyes},
    SceneEntry{"PlayScreen_Dentist", SceneManager::OnPlayScreen_Dentist, playDentist},
    SceneEntry{"PlayScreen_Extra_Tools", SceneManager::OnPlayScreen_Extra_Tools, playBraces},
    SceneEntry{"ToothBrush_Screen", SceneManager::OnToothBrush_Screen, playBrushing},
    SceneEntry{"LastScreen", SceneManager::OnLastScreen, playToyRoom},
    SceneEntry{"Self_Drawing_Class", SceneManager::OnSelf_Drawing_Class, playColouring},
    SceneEntry{"Music_Intrument_LevelScreen", SceneManager::OnMusic_Intrument_LevelScreen, playInstrumentChoice},
    SceneEntry{"Music_Intrument", SceneManager::OnMusic_Intrument, playInstrument},
};

} // namespace

std::span<const SceneEntry> allScenes()
{
    // The span points into a constant array with static storage, so it stays valid for the whole
    // run.
    return scenes;
}

const SceneEntry& sceneNamed(std::string_view name)
{
    for (const auto& scene : scenes)
        if (scene.name == name)
            return scene;
    throw std::runtime_error("there is no scene named " + std::string(name));
}

} // namespace clinic
