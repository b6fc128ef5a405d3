/*
 * Makes a uniquely named folder in the system's temporary directory and removes it with its
 * contents on destruction. Copying is ruled out, since two owners would remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace clinic {

/// An empty folder that is gone again afterwards.
class TempFolder {
public:
    TempFolder()
    {
        auto pattern = (std::filesystem::temp_directory_path() / "pocket-clinic-XXXXXX").string();
        // Writes the real name over the six X characters in place, so the pattern is the folder's
        // name only after this call.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make " + pattern);
        folder = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const std::string& name) const { return folder / name; }

private:
    std::filesystem::path folder;
};

} // namespace clinic
