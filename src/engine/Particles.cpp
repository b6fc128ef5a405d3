/*
 * Simulates a particle effect and draws it as textured squares. In each frame, age emits new
 * particles, moves the living ones and drops the expired; drawSelf then blends each one's start
 * and finish look by the share of its life that has passed. All variation comes from the stage's
 * random numbers, so the order of the picks is part of what a seed repeats.
 */
#include "engine/Particles.h"

#include "engine/DrawList.h"
#include "engine/Stage.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace clinic {

namespace {

constexpr float shortestLife = 0.01f;

float pick(const ParticleRecipe::Varied<float>& value)
{
    // A mean of 10 with a variance of 3 gives values from 7 to 13.
    return value.mean + value.variance * stage().random().spread();
}

template <glm::length_t Length>
auto pick(const ParticleRecipe::Varied<glm::vec<Length, float>>& value)
{
    auto picked = value.mean;
    for (glm::length_t axis = 0; axis < Length; ++axis)
        picked[axis] += value.variance[axis] * stage().random().spread();
    return picked;
}

Vec2 heading(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Vec2 leftOf(Vec2 direction)
{
    return {-direction.y, direction.x};
}

} // namespace

Particles::Particles(const std::string& file) : source(file), recipe(stage().particleRecipe(file))
{
    // A recipe without particles leaves the texture null. drawSelf can do without a check because
    // emit then never adds a particle.
    if (recipe.maxParticles > 0)
        texture = stage().texture(recipe.texture);
}

Particles::Particle Particles::newParticle() const
{
    const float startSize = std::max(0.0f, pick(recipe.startSize));
    const float finishSize = recipe.finishSize.mean < 0 ? startSize : std::max(0.0f, pick(recipe.finishSize));
    const Vec2 direction = heading(pick(recipe.direction));
    return {
        .position = pick(recipe.offset),
        .velocity = direction * pick(recipe.speed),
        .radialAcceleration = pick(recipe.radialAcceleration),
        .tangentialAcceleration = pick(recipe.tangentialAcceleration),
        .lifespan = pick(recipe.lifespan),
        .start = {startSize, pick(recipe.startRotation), pick(recipe.startColour)},
        .finish = {finishSize, pick(recipe.finishRotation), pick(recipe.finishColour)},
    };
}

void Particles::emit(float seconds)
{
    // The frame in which the duration ends counts only in part: with a duration of 1, 0.95 elapsed
    // and a frame of 0.1, particles are emitted for 0.05 seconds.
    const float emitting = recipe.duration < 0 ? seconds : std::clamp(recipe.duration - elapsed, 0.0f, seconds);
    elapsed += seconds;
    // The rate is what keeps maxParticles alive on average. With 30 particles of 2 seconds it is
    // 15 a second, or 0.25 a frame at 60 frames a second, so owed carries the fractions until
    // about every fourth frame yields one.
    owed += emitting * static_cast<float>(recipe.maxParticles) / std::max(recipe.lifespan.mean, shortestLife);
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    for (int left = std::min(due, recipe.maxParticles - count()); left > 0; --left)
        alive.push_back(newParticle());
}

void Particles::age(float seconds)
{
    emit(seconds);
    for (auto& particle : alive) {
        const float distance = glm::length(particle.position);
        // At the origin there is no outward direction, and dividing by the zero distance would
        // give NaN.
        const Vec2 outward = distance > 0 ? particle.position / distance : Vec2{0, 0};
        const Vec2 acceleration =
            recipe.gravity + outward * particle.radialAcceleration + leftOf(outward) * particle.tangentialAcceleration;
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Because this follows the ageing, drawSelf meets only particles younger than their lifespan.
    // One with a lifespan of 0 or less is gone before it could be divided by.
    std::erase_if(alive, [](const Particle& particle) { return particle.age >= particle.lifespan; });
}

void Particles::drawSelf(DrawList& list, const Transform& toWindow) const
{
    for (const auto& particle : alive) {
        const auto& [start, finish] = std::tie(particle.start, particle.finish);
        const float part = particle.age / particle.lifespan;

        // Rotations in the recipe count clockwise but heading counts anticlockwise, hence the
        // minus.
        const Vec2 right =
            heading(-std::lerp(start.rotation, finish.rotation, part)) * std::lerp(start.size, finish.size, part);
        const Vec2 up = leftOf(right);
        // Dividing by the texture's size makes the longer and shorter side alike: a 64 by 32
        // picture at size 16 is scaled by 0.25 and 0.5. The last column centres it on the
        // particle's position.
        const Transform place{
            {right / texture->size().x, 0}, {up / texture->size().y, 0}, {particle.position - (right + up) / 2.0f, 1}};

        const glm::vec<4, std::uint8_t> colour(glm::clamp(glm::mix(start.colour, finish.colour, part), 0.0f, 1.0f) *
                                               255.0f);
        Paint paint = paintOf({colour.r, colour.g, colour.b}, colour.a);
        if (recipe.additive)
            paint[3] = 0;
        list.addPicture(*texture, toWindow * place, paint);
    }
}

} // namespace clinic
