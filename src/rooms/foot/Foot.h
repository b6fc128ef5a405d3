#pragma once

#include "engine/Sprite.h"

#include <span>

namespace clinic {

class TreatmentRoom;

/// The patient's foot, with all that is wrong with it and all that gets put on it.
class Foot {
public:
    /// One hurt for one tool. It is hidden once it is treated.
    struct Mark {
        Sprite& sprite;
        Sprite& ring;
        std::size_t index; ///< Among the marks for the same tool.
        Vec2 sparklesAt;   ///< A compressed point of the room.
    };
    using Marks = std::vector<Mark>;

    /// A mark as the foot's tables give it.
    struct Hurt {
        const char* picture;
        Vec2 at;
        Vec2 sparklesAt{};
        float rotation = 0;
        int opacity = fullOpacity;
    };

    explicit Foot(TreatmentRoom& room);

    static void showRings(const Marks& marks);
    static bool allTreated(const Marks& marks);

    /// Puts the unseen tip of the tool at a distance from the finger, in the foot's own pixels.
    void placeTip(Vec2 finger, Vec2 offset) { tip.setPosition(sole.fromWindow(finger) + offset); }
    /// The first mark whose ring is shown and meets the tip, or null.
    const Mark* reached(const Marks& marks) const;

    /// Lays the zone below the foot, where the tray will stop.
    void placeTrayZone() { trayZone.setPosition({310, -150}); }
    bool tipOverTray() const { return tip.meets(trayZone); }

    // In drawing order, but for the cream and the rings, which lie over the rest.
    Sprite& sole;
    Sprite& creamDrop;
    Sprite& creamLayer;
    const std::vector<Sprite*> rings;
    const Marks iceSwellings;
    const Marks injectionWounds;
    const Marks spraySwellings;
    const Marks cottonWounds;
    const Marks bandageWounds;
    Sprite& lowerBandage;
    Sprite& upperBandage;
    const Marks heel;
    const Marks dust;
    const Marks splinters;

private:
    Marks addMarks(std::span<const Hurt> hurts);

    Sprite& trayZone;
    Sprite& tip;
};

} // namespace clinic
