#pragma once

#include "engine/Storage.h"

#include <filesystem>

namespace clinic {

class Log;

std::optional<std::string> readFile(const std::filesystem::path& file);
/// Whenever the process dies, the file is either the old one or the new one. Makes the folder if need be.
bool replaceFile(const std::filesystem::path& file, const std::string& bytes);

/// Where the build puts the default assets.
std::filesystem::path assetsBesideProgram();
/// Throws if there is no such folder.
void requireAssetFolder(const std::filesystem::path& folder);

class FolderStorage : public Storage {
public:
    FolderStorage(std::filesystem::path assetFolder, std::filesystem::path dataFolder, Log& log);

    std::optional<std::string> readAsset(const std::string& name) override { return readFile(assetFolder / name); }
    std::optional<std::string> read(const std::string& name) override { return readFile(dataFolder / name); }
    bool write(const std::string& name, const std::string& bytes) override;

private:
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    Log& log;
};

} // namespace clinic
