/*
 * Reads assets and saved data as whole files from two folders, and saves by writing a draft that
 * then takes the place of the old file. Reading failures come back as nullopt and writing failures
 * as false, which FolderStorage::write also logs, while a missing asset folder throws.
 */
#include "backend/FolderStorage.h"

#include "engine/Log.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace clinic {

namespace fs = std::filesystem;

namespace {

bool writeToDisk(const fs::path& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // The bytes must be on disk before replaceFile renames the draft, or a crash could leave the
    // final name on an incomplete file.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

} // namespace

std::optional<std::string> readFile(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    // An empty file gives an empty string, not nullopt.
    return bytes;
}

bool replaceFile(const fs::path& file, const std::string& bytes)
{
    // The draft lies beside the target, so that the rename stays within one file system and
    // replaces the file in one step.
    const fs::path draft = file.string() + ".new";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (writeToDisk(draft, bytes)) {
        fs::rename(draft, file, error);
        if (!error)
            return true;
    }
    fs::remove(draft, error);
    return false;
}

fs::path assetsBesideProgram()
{
    std::error_code error;
    // If the link cannot be read, the result is the relative path "assets".
    return fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
}

void requireAssetFolder(const fs::path& folder)
{
    if (std::error_code error; !fs::is_directory(folder, error))
        throw std::runtime_error("there is no asset folder at " + folder.string() +
                                 ": run ./play to build it, or name one with --assets");
}

FolderStorage::FolderStorage(fs::path assetFolder, fs::path dataFolder, Log& log)
    : assetFolder(std::move(assetFolder)), dataFolder(std::move(dataFolder)), log(log)
{
}

bool FolderStorage::write(const std::string& name, const std::string& bytes)
{
    if (replaceFile(dataFolder / name, bytes))
        return true;
    log.report("cannot write to " + dataFolder.string() + ", so settings and pictures are not saved");
    return false;
}

} // namespace clinic
