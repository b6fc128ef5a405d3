#pragma once

#include "engine/Sprite.h"

#include <array>
#include <span>

namespace clinic {

class Scene;

/// The lower row has twelve teeth and counts from the right; the upper row has ten and counts from the left.
enum class Row { Lower, Upper };

struct ToothPlace {
    Row row;
    int index;

    bool operator==(const ToothPlace&) const = default;
};

struct Tooth {
    Sprite* sprite = nullptr;
    /// Null for the back teeth that have none in this scene.
    Sprite* tartar = nullptr;
    /// Where it stands when it is straight.
    Vec2 home{};
    const char* healthyPicture = nullptr;
    const char* yellowPicture = nullptr;
};

/// The patient's face with its mouth open, as all three dental scenes show it. Its pieces are children of `head`,
/// and so are the scenes' tools: "head space" is that node's own.
class DentalFace {
public:
    enum class Visit { Dentist, Braces, Brushing };

    // Where a scene's own pieces go among those of the face.
    static constexpr int inMouthZ = 0;
    static constexpr int onFaceZ = 1;
    static constexpr int onTableZ = 2;

    /// This incisor of each row stands crooked until the braces have been on.
    static constexpr int crookedIndex = 5;
    static constexpr int soundToothTag = 1;
    /// The black or broken tooth.
    static constexpr int badToothTag = 2;

    DentalFace(Scene& scene, Visit visit);

    std::span<const Tooth> row(Row row) const;
    const Tooth& tooth(ToothPlace place) const { return row(place.row)[place.index]; }

    /// Shows the yellow teeth and the tartar that the shared teeth state names.
    void showTeethState();
    /// Gives those yellow teeth their healthy pictures back.
    void whitenYellowTeeth();

    /// The point is in head space.
    void lookAt(Vec2 point);
    void lookAhead();

    Sprite& head;
    Sprite& leftEyeWhite;
    Sprite& rightEyeWhite;
    Sprite& leftPupil;
    Sprite& rightPupil;
    Sprite& portrait;
    Sprite& upperShade;
    Sprite& lowerShade;

private:
    static constexpr std::size_t lowerTeeth = 12;
    using Teeth = std::array<Tooth, 22>;

    /// Adds the mouth and the tongue, and then the teeth.
    static Teeth addMouth(Node& head, Visit visit);
    /// The tooth that a value of the shared teeth state names, or null.
    const Tooth* named(Row row, int value) const;

    Teeth teeth;
};

} // namespace clinic
