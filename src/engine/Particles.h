#pragma once

#include "engine/Node.h"
#include "engine/ParticleRecipe.h"

namespace clinic {

class Texture;

/// Emits small pictures as a particle file describes. They live in this node's own space.
class Particles : public Node {
public:
    explicit Particles(const std::string& file);

    const std::string& file() const { return source; }
    int count() const { return static_cast<int>(alive.size()); }

private:
    struct Look {
        float size = 0;
        float rotation = 0;
        glm::vec4 colour{};
    };

    struct Particle {
        Vec2 position{};
        Vec2 velocity{};
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float lifespan = 0;
        Look start;
        Look finish;
        float age = 0;
    };

    void age(float seconds) override;
    void drawSelf(DrawList& list, const Transform& toWindow) const override;
    void emit(float seconds);
    Particle newParticle() const;

    std::string source;
    const ParticleRecipe& recipe;
    std::shared_ptr<Texture> texture;
    std::vector<Particle> alive;
    float elapsed = 0;
    float owed = 0; ///< The part of a particle that earlier frames left over.
};

} // namespace clinic
