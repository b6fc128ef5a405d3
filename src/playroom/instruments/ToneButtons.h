#pragma once

#include "playroom/instruments/Keys.h"

#include <span>

namespace clinic {

/// Buttons that each play a little tune. A tap lights one or puts it out, and at most one is lit.
class ToneButtons {
public:
    void add(Node& root, std::span<const KeyPlan> plans);
    const std::vector<Key>& all() const { return buttons; }

    static bool isLit(const Key& button);
    void toggle(const Key& button);

private:
    std::vector<Key> buttons;
};

} // namespace clinic
