#pragma once

#include <filesystem>

namespace clinic {

/// The game's own folder among the user's application data.
std::filesystem::path userDataFolder();
/// Whatever the user's desktop calls "Pictures".
std::filesystem::path userPicturesFolder();

} // namespace clinic
