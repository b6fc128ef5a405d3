#pragma once

#include <optional>
#include <string>

namespace clinic {

/// The port for files: the assets that come with the app, and the app's own writable folder.
class Storage {
public:
    virtual ~Storage() = default;

    virtual std::optional<std::string> readAsset(const std::string& name) = 0;

    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// Replaces the file whole or not at all, and says which.
    virtual bool write(const std::string& name, const std::string& bytes) = 0;
};

} // namespace clinic
