/*
 * Passes asset reads on to the disk, but keeps written files in a map that dies with the object,
 * so a later read sees what was written in the same run.
 */
#pragma once

#include "backend/FolderStorage.h"

#include <map>

namespace clinic {

/// Reads the real assets, but leaves nothing behind.
class MemoryStorage : public Storage {
public:
    explicit MemoryStorage(std::filesystem::path assetFolder) : assetFolder(std::move(assetFolder)) {}

    std::optional<std::string> readAsset(const std::string& name) override { return readFile(assetFolder / name); }

    std::optional<std::string> read(const std::string& name) override
    {
        // Looking first matters, since the index operator would add an empty file.
        return files.contains(name) ? std::optional(files[name]) : std::nullopt;
    }

    bool write(const std::string& name, const std::string& bytes) override
    {
        files[name] = bytes;
        return true;
    }

private:
    std::filesystem::path assetFolder;
    std::map<std::string, std::string> files;
};

} // namespace clinic
