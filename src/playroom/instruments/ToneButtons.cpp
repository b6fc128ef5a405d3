/*
 * Adds a group of toggle buttons to a node and keeps their state in the sprites' tags, which
 * `toggle` rewrites together with the pictures.
 */
#include "playroom/instruments/ToneButtons.h"

namespace clinic {

namespace {
constexpr int unlitTag = 1;
constexpr int litTag = 2;
} // namespace

void ToneButtons::add(Node& root, std::span<const KeyPlan> plans)
{
    for (const auto& plan : plans)
        buttons.push_back({buttons.size(), root.add(sprite(plan.picture).at(plan.place).tagged(unlitTag)), plan});
}

bool ToneButtons::isLit(const Key& button)
{
    return button.sprite.tag() == litTag;
}

void ToneButtons::toggle(const Key& button)
{
    for (const auto& each : buttons) {
        // Reads the old tag before overwriting it. With 0 lit, a tap on 1 swaps them; a second tap
        // on 1 leaves none lit.
        const bool lit = each.index == button.index && !isLit(each);
        each.sprite.setTag(lit ? litTag : unlitTag);
        each.showPressed(lit);
    }
}

} // namespace clinic
