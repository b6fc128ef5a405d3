#pragma once

#include <map>
#include <string>

namespace clinic {

class Storage;

/// The values that last from one run to the next. A missing key reads 0 or false.
class Settings {
public:
    explicit Settings(Storage& storage);

    int integer(const std::string& key) const;
    void setInteger(const std::string& key, int value);

    bool flag(const std::string& key) const { return integer(key) != 0; }
    void setFlag(const std::string& key, bool value) { setInteger(key, value ? 1 : 0); }

    /// Writes the changes now. The stage does so anyway at the end of each frame.
    void flush();

private:
    Storage& storage;
    std::map<std::string, int> values;
    bool changed = false;
};

} // namespace clinic
