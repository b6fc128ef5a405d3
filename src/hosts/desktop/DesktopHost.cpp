/*
 * Answers the game's requests by name: going back only raises a flag for the main loop to read,
 * and a picture is copied from storage to the gallery. Other names are ignored.
 */
#include "hosts/desktop/DesktopHost.h"

#include "backend/FolderStorage.h"
#include "engine/Log.h"
#include "shell/SharedState.h"

namespace clinic {

namespace {

std::filesystem::path unusedPictureName(const std::filesystem::path& gallery)
{
    for (int number = 1;; ++number) {
        auto name = gallery / ("Pocket Clinic " + std::to_string(number) + ".png");
        // With an error code, a failed check gives false instead of throwing, so the name is taken
        // and the loop ends.
        if (std::error_code error; !std::filesystem::exists(name, error))
            return name;
    }
}

} // namespace

DesktopHost::DesktopHost(Storage& storage, std::filesystem::path gallery, Log& log)
    : storage(storage), gallery(std::move(gallery)), log(log)
{
}

void DesktopHost::call(const char* method)
{
    const std::string_view request = method;
    if (request == "GoBack")
        quitting = true;
    else if (request == "ImageAddInJava")
        addPictureToGallery();
}

void DesktopHost::addPictureToGallery()
{
    const auto picture = storage.read(savedPictureFile);
    if (!picture || !replaceFile(unusedPictureName(gallery), *picture))
        log.report("cannot add the picture to " + gallery.string());
}

} // namespace clinic
