/*
 * Works out the data and pictures folders from the XDG variables and the user-dirs file, with
 * defaults under the home folder.
 */
#include "hosts/desktop/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace clinic {

namespace fs = std::filesystem;

namespace {

fs::path folderFrom(const char* variable, const fs::path& otherwise)
{
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    return value && *value != '\0' ? value : otherwise;
}

fs::path home()
{
    return folderFrom("HOME", ".");
}

} // namespace

fs::path userDataFolder()
{
    return folderFrom("XDG_DATA_HOME", home() / ".local/share") / "pocket-clinic";
}

fs::path userPicturesFolder()
{
    constexpr std::string_view key = "XDG_PICTURES_DIR=";
    constexpr std::string_view inHome = "$HOME/";

    std::ifstream folders(folderFrom("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(folders, line);) {
        std::string folder;
        // The key must open the line, so commented lines are passed over. A value of "$HOME/Art"
        // becomes Art under home; with no match or no file, the default below applies.
        if (line.starts_with(key) && std::istringstream(line.substr(key.size())) >> std::quoted(folder))
            return folder.starts_with(inHome) ? home() / folder.substr(inHome.size()) : fs::path(folder);
    }
    return home() / "Pictures";
}

} // namespace clinic
