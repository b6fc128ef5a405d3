#pragma once

#include "shell/InterfaceJNI.h"
#include "shell/SceneManager.h"

// The two ways back to the title. The title asks the host to hide its banner, so the host can tell them apart.

namespace clinic {

inline void titleThenAdvertisement()
{
    SceneManager::OnMainMenu();
    InterfaceJNI::IntertialCall();
}

inline void advertisementThenTitle()
{
    InterfaceJNI::IntertialCall();
    SceneManager::OnMainMenu();
}

} // namespace clinic
