#pragma once

#include "engine/Lines.h"
#include "rooms/TreatmentRoom.h"
#include "shell/HandHint.h"

#include <array>
#include <optional>
#include <vector>

namespace clinic {

/// The second game inside the ear: mend four wires in turn, by drawing each from waypoint to waypoint.
/// Touches are window points.
class WirePuzzle {
public:
    WirePuzzle(TreatmentRoom& room, HandHint& hint, Callback solved);

    void open();

    void press(Vec2 finger);
    void drag(Vec2 finger);
    void lift(Vec2 finger);

    /// Its tag is 1 more than the number of wires that have had their turn or are having it.
    Sprite& board;

private:
    struct Wire {
        Sprite& cable;
        Sprite& arrow;
        std::vector<Sprite*> waypoints;
        /// Shows the wire whole, with praise and a sparkle.
        Action mend;
    };

    void Next_Line_Joint_Process();
    /// The one whose arrow blinks; between two wires there is none.
    const Wire* currentWire() const;

    void drawSegment(const Wire& wire, std::size_t segment, Vec2 to);
    /// Returns whether the wire has another segment.
    bool fixSegment(const Wire& wire, std::size_t segment);
    void finish(const Wire& wire);

    HandHint& hint;
    Callback solved;
    std::vector<Wire> wires;
    /// One for each segment of the current wire; segment k leads from waypoint k to the next.
    std::array<Lines*, 3> lines{};
    std::optional<std::size_t> activeSegment;
};

} // namespace clinic
