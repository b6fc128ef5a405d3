#pragma once

#include <span>
#include <string_view>

namespace clinic {

class Child;

struct SceneEntry {
    std::string_view name;
    void (*open)();
    /// Looks at the scene as it is now, whatever has been done to it, and makes the next right touch or waits.
    void (*player)(Child&);
};

std::span<const SceneEntry> allScenes();
/// Throws if there is none.
const SceneEntry& sceneNamed(std::string_view name);

} // namespace clinic
