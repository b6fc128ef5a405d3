#pragma once

#include "engine/Geometry.h"

#include <glm/vec4.hpp>

#include <optional>
#include <string>

namespace clinic {

/// What a particle file says. Angles are in degrees, times in seconds.
struct ParticleRecipe {
    /// A value that each particle draws anew, up to `variance` either side of `mean`.
    template <class Value>
    struct Varied {
        Value mean{};
        Value variance{};
    };

    static constexpr int mostParticles = 2000;

    /// Nothing if the text is no property list, or names its texture by anything but a plain file name.
    static std::optional<ParticleRecipe> parse(const std::string& text);

    std::string texture;
    bool additive = false;
    int maxParticles = 0;
    float duration = 0; ///< Of the emitting; for ever if negative.
    Vec2 gravity{};
    Varied<Vec2> offset;
    Varied<float> lifespan;
    Varied<float> direction; ///< Anticlockwise from the right.
    Varied<float> speed;
    Varied<float> radialAcceleration;
    Varied<float> tangentialAcceleration;
    Varied<float> startSize;
    Varied<float> finishSize; ///< The same as at the start if negative.
    Varied<float> startRotation;
    Varied<float> finishRotation;
    Varied<glm::vec4> startColour;
    Varied<glm::vec4> finishColour;
};

} // namespace clinic
