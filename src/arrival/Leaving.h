#pragma once

#include "shell/InterfaceJNI.h"
#include "shell/SceneManager.h"
#include "shell/Sounds.h"

// The two ways from the bag and from the hub back to the title.

namespace clinic {

inline void leaveByBackButton()
{
    CallSound("MenuOpen.mp3");
    SceneManager::OnMainMenu();
    InterfaceJNI::IntertialCall();
}

inline void leaveByBackKey()
{
    InterfaceJNI::IntertialCall();
    SceneManager::OnMainMenu();
}

} // namespace clinic
