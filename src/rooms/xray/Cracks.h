#pragma once

#include "engine/Sprite.h"
#include "rooms/xray/CloseUp.h"

#include <optional>

namespace clinic {

/// The patient's skeleton and the rings on its cracks. Three of five bones are cracked, others from visit to visit.
class Cracks {
public:
    /// The middle of the patient in the body panel, and so of her skeleton.
    static constexpr Vec2 patientPlace{235, 568};

    Cracks(Node& bodyPanel, Node& xRayView);

    /// Rings can be seen only where the machine last passed.
    void lightUpAround(float machineHeight);
    /// Takes the first crack that is still to find and whose ring meets the line.
    std::optional<CloseUp> findAlong(const Node& fingerLine);
    bool allFound() const;

private:
    std::vector<Sprite*> rings;
    Sprite& scanSpot;
};

} // namespace clinic
