#pragma once

#include <optional>

namespace clinic {

/// Goes round the thirteen words of praise.
class Praise {
public:
    /// Counts for itself, from an entry between 1 and 13.
    static Praise from(int entry) { return Praise(entry); }
    /// Counts in the settings, so it carries on from scene to scene and from run to run.
    static Praise carriedOn() { return Praise(std::nullopt); }

    /// A count that is out of range says nothing, and stays as it is.
    void sayNext();

private:
    explicit Praise(std::optional<int> counter) : counter(counter) {}

    std::optional<int> counter;
};

} // namespace clinic
