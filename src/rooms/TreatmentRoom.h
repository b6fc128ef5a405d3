#pragma once

#include "shell/Conventions.h"
#include "shell/Scene.h"

namespace clinic {

/// What the foot and ear rooms have in common.
class TreatmentRoom : public Scene {
public:
    Vec2 GetPositionMinCompress(Vec2 designPoint) const { return undistorted(designPoint, 568); }
    /// A sprite at a compressed point, at `factor` times the uniform scale.
    Draft<Sprite> compressed(const std::string& picture, Vec2 designPoint, float factor = 1) const;
    /// A turning ring, hidden until a step lays it over a mark.
    static Sprite& addTargetRing(Node& bodyPart);
    /// Never seen: its box is a tool's tip, or a zone that a tip must reach.
    static Draft<Sprite> unseenBox();

    /// Sparkles at a compressed point.
    void sparkle(Vec2 designPoint) { CallPartical(GetPositionMinCompress(designPoint), cue::sparkles); }
    /// The same as a step of a sequence.
    Action sparkles(Vec2 designPoint) { return burst(GetPositionMinCompress(designPoint), cue::sparkles); }

protected:
    /// Adds the ad panel strip, and starts the praise somewhere in its first ten entries.
    explicit TreatmentRoom(std::string className);

    /// The pointing hand, out of sight until the first hint.
    Sprite& addHand();
    static void requestAdvertisements();

private:
    void backKeyReleased() override;
};

} // namespace clinic
