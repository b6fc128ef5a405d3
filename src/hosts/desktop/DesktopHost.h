#pragma once

#include "shell/InterfaceJNI.h"

#include <filesystem>

namespace clinic {

class Log;
class Storage;

/// The desktop's answers to the game's requests: it quits and it keeps pictures, and has nothing for the rest.
class DesktopHost : public Host {
public:
    DesktopHost(Storage& storage, std::filesystem::path gallery, Log& log);

    void call(const char* method) override;
    bool wantsToQuit() const { return quitting; }

private:
    void addPictureToGallery();

    Storage& storage;
    std::filesystem::path gallery;
    Log& log;
    bool quitting = false;
};

} // namespace clinic
