#pragma once

#include <string>
#include <vector>

namespace clinic {

/// Where trouble with files and devices is told. The game always goes on.
class Log {
public:
    /// Writes one line on standard error, but never the same line twice.
    void report(const std::string& problem);
    void reportAsset(const std::string& file) { report("\"" + file + "\" is missing or damaged"); }

    const std::vector<std::string>& problems() const { return reported; }

private:
    std::vector<std::string> reported;
};

/// A line for developers, which only a debug build writes.
void logDebug(const char* tag, const char* text);

} // namespace clinic
