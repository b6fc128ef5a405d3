/*
 * Holds named integers in memory, loads them from an XML file on construction, and writes the
 * whole set back on flush if anything has changed.
 */
#include "engine/Settings.h"

#include "engine/Storage.h"

#include <pugixml.hpp>

#include <sstream>

namespace clinic {

namespace {
constexpr auto fileName = "settings.xml";
}

Settings::Settings(Storage& storage) : storage(storage)
{
    const auto bytes = storage.read(fileName);
    pugi::xml_document document;
    // A missing or malformed file leaves the map empty, so every key reads 0.
    if (!bytes || !document.load_buffer(bytes->data(), bytes->size()))
        return;
    for (const auto& entry : document.child("settings").children("entry"))
        values[entry.attribute("key").value()] = entry.attribute("value").as_int();
}

int Settings::integer(const std::string& key) const
{
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

void Settings::setInteger(const std::string& key, int value)
{
    // Compared before the assignment, which would hide the difference. Storing an equal value
    // causes no write, but storing 0 under a new key does.
    changed = changed || !values.contains(key) || values[key] != value;
    values[key] = value;
}

void Settings::flush()
{
    if (!changed)
        return;
    changed = false;

    pugi::xml_document document;
    auto root = document.append_child("settings");
    for (const auto& [key, value] : values) {
        auto entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value;
    }
    std::ostringstream text;
    document.save(text);
    storage.write(fileName, text.str());
}

} // namespace clinic
