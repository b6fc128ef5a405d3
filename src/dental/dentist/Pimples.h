#pragma once

#include "engine/Sprite.h"

#include <vector>

namespace clinic {

/// The five pimples in the mouth. They stand in the next of four layouts on every visit.
class Pimples {
public:
    explicit Pimples(Node& head);

    /// Null when all are gone.
    const Sprite* firstVisible() const;
    /// The first that the tip meets and that has not had its injection, or null.
    Sprite* metBy(const Node& tip) const;

    static void shrinkAway(Sprite& pimple, float seconds);

private:
    std::vector<Sprite*> pimples;
};

} // namespace clinic
