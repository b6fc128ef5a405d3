/*
 * Builds a skeleton with three cracked bones and keeps one ring per bone, in the order of the bone
 * table. A ring's visibility says whether a crack is still to be found, while its opacity only
 * says whether the machine is near enough to show it. Finding a crack hides its ring, and the
 * search is over when no ring is visible. Which bones are cracked comes from an index kept in the
 * settings.
 */
#include "rooms/xray/Cracks.h"

#include "engine/Stage.h"
#include "shell/Conventions.h"

#include <algorithm>
#include <array>

namespace clinic {

namespace {

constexpr int ringZ = 10;
constexpr Colour red{255, 0, 0};
/// From the left edge of the body panel at the machine's height.
constexpr Vec2 scanSpotOffset{280, 2};

struct Bone {
    const char* wholePicture;
    const char* crackedPicture;
    Vec2 place; ///< In the x-ray picture.
    Vec2 ring;  ///< In the body panel.
};

// The order must match the rows of `bones` and `closeUps`, since one index serves all three.
enum BoneIndex : std::size_t { upperArm, forearm, thigh, shin, foot };

constexpr std::array<Bone, 5> bones{{
    {"XRayScreen_5.png", "XRayScreen_5_.png", {128, 539}, {163, 705}},
    {"XRayScreen_3.png", "XRayScreen_3_.png", {389, 491}, {420, 609}},
    {"XRayScreen_2.png", "XRayScreen_2_.png", {272, 325}, {320, 450}},
    {"XRayScreen_1.png", "XRayScreen_1_.png", {177, 171}, {195, 302}},
    {"XRayScreen_4.png", "XRayScreen_4_.png", {362, 96}, {368, 177}},
}};

// Heights are in the body panel, like the ring places, but the edges are in the picture of the
// machine's frame, where the corners are placed.
constexpr std::array<CloseUp, bones.size()> closeUps{{
    {.machineHeight = 725, .inner{90, 120, 160, 120}, .outer{70, 140, 180, 100}},
    {.machineHeight = 630, .inner{340, 370, 160, 120}, .outer{320, 390, 180, 100}},
    {.machineHeight = 470, .inner{245, 280, 160, 120}, .outer{225, 300, 180, 100}},
    {.machineHeight = 320, .inner{115, 155, 160, 120}, .outer{95, 175, 180, 140}},
    {.machineHeight = 200, .inner{290, 325, 160, 125}, .outer{270, 345, 180, 105}},
}};

struct Injury {
    std::array<std::size_t, 3> cracked;
    int next;

    bool cracks(std::size_t bone) const { return std::ranges::count(cracked, bone) > 0; }
};

/// The first is only for the very first visit; the others take turns.
constexpr std::array<Injury, 4> injuries{{
    {{upperArm, forearm, thigh}, 1},
    {{forearm, shin, foot}, 2},
    {{upperArm, thigh, foot}, 3},
    {{forearm, shin, foot}, 1},
}};

// Each injury names its successor, so stored values run 0, 1, 2, 3, 1, 2, 3 and never come back to
// 0. The successor is saved as soon as the skeleton is built, whether or not the cracks are then
// found.
Injury takeNextInjury()
{
    constexpr auto key = "SkeletonRandom";
    // The cast makes a negative value huge, so one check against the size covers both ends.
    const auto stored = static_cast<std::size_t>(stage().settings().integer(key));
    // Without cracks the room could never be won, so a damaged value starts over.
    const Injury injury = injuries[stored < injuries.size() ? stored : 0];
    stage().settings().setInteger(key, injury.next);
    return injury;
}

/// Returns a ring for every bone; those of the whole bones are hidden.
std::vector<Sprite*> addSkeleton(Node& bodyPanel, Node& xRayView)
{
    const Injury injury = takeNextInjury();
    auto& skeleton = xRayView.add(sprite("XRayScreen_X-ray.png").at(Cracks::patientPlace));

    std::vector<Sprite*> rings;
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const Bone& bone = bones[index];
        const bool cracked = injury.cracks(index);
        skeleton.add(sprite(cracked ? bone.crackedPicture : bone.wholePicture).at(bone.place));

        auto& ring =
            bodyPanel.add(sprite("Indicator.png").at(bone.ring).tinted(red).opacity(0).tagged(armedTag).z(ringZ));
        // Whole bones get a ring as well, so that positions in `rings` remain bone indices.
        ring.setVisible(cracked);
        if (cracked)
            ring.run(forever(scaleTo(0.35f, 0.9f), scaleTo(0.35f, 1)));
        rings.push_back(&ring);
    }
    return rings;
}

} // namespace

Cracks::Cracks(Node& bodyPanel, Node& xRayView)
    : rings(addSkeleton(bodyPanel, xRayView)),
      scanSpot(bodyPanel.add(
          sprite("XRayScreen_X_Ray_machine_Dummy.png").at(368, 177).scaled(0.75f).tinted(black).opacity(0).z(ringZ)))
{
}

void Cracks::lightUpAround(float machineHeight)
{
    // At machine height 470 the spot stands at (280, 472), near the thigh's ring at (320, 450).
    scanSpot.setPosition(Vec2{0, machineHeight} + scanSpotOffset);
    for (Sprite* ring : rings)
        ring->setOpacity(ring->meets(scanSpot) ? fullOpacity : 0);
}

std::optional<CloseUp> Cracks::findAlong(const Node& fingerLine)
{
    for (std::size_t index = 0; index < rings.size(); ++index) {
        Sprite& ring = *rings[index];
        // Without the visibility test, a whole bone or a crack found before could be reported.
        if (ring.visible() && ring.meets(fingerLine)) {
            ring.hide();
            ring.setTag(unarmedTag);
            // The ring's index is its bone's, so it picks the matching close-up.
            return closeUps[index];
        }
    }
    return std::nullopt;
}

bool Cracks::allFound() const
{
    return std::ranges::none_of(rings, &Node::visible);
}

} // namespace clinic
