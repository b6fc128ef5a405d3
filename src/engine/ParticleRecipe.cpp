/*
 * Turns the XML text of a particle file into a ParticleRecipe. The parse fails only if the XML
 * cannot be loaded or the texture name is not plain. All other values go through Keys, which reads
 * a missing number as 0 and holds the rest within limits, so odd values alter the effect but do
 * not reject the file.
 */
#include "engine/ParticleRecipe.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace clinic {

namespace {

constexpr float longestTime = 60;
constexpr float largestSize = 1024;
constexpr float largestNumber = 10000;
/// The blend factor "one", as OpenGL numbers it.
constexpr float addsLight = 1;

// Looks up values in a property list dictionary, where a key element is followed by a sibling that
// holds its value.
class Keys {
public:
    explicit Keys(pugi::xml_node dictionary) : dictionary(dictionary) {}

    pugi::xml_text text(const std::string& key) const
    {
        for (const auto& name : dictionary.children("key"))
            if (key == name.child_value())
                return name.next_sibling().text();
        // An empty text reads as "" or 0, so callers need no check for a missing key.
        return {};
    }

    /// Never further from zero than the limit, whatever the file says.
    float number(const std::string& key, float limit = largestNumber) const
    {
        const double value = text(key).as_double();
        // std::clamp lets NaN through, so that is turned into 0 first. With a limit of 60, 75
        // becomes 60 and -75 becomes -60.
        return std::isnan(value) ? 0 : static_cast<float>(std::clamp<double>(value, -limit, limit));
    }

    ParticleRecipe::Varied<float> varied(const std::string& key, float limit = largestNumber) const
    {
        return {number(key, limit), number(key + "Variance", limit)};
    }

    Vec2 vector(const std::string& key) const { return {number(key + "x"), number(key + "y")}; }

    glm::vec4 colour(const std::string& key) const
    {
        return {number(key + "Red", 1), number(key + "Green", 1), number(key + "Blue", 1), number(key + "Alpha", 1)};
    }

private:
    pugi::xml_node dictionary;
};

bool isPlainFileName(const std::string& name)
{
    // Keeps the name from leading into another folder: "smoke.png" passes, "../smoke.png" does
    // not.
    return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\\n") == std::string::npos;
}

} // namespace

std::optional<ParticleRecipe> ParticleRecipe::parse(const std::string& text)
{
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()))
        return std::nullopt;
    const Keys keys(document.child("plist").child("dict"));
    const std::string texture = keys.text("textureFileName").get();
    if (!isPlainFileName(texture))
        return std::nullopt;

    // The limit in number works on both sides of zero, so a negative particle count needs the
    // extra std::max to become 0. The two accelerations are put together by hand because their
    // variance keys end in "AccelVariance", which varied would not find.
    return ParticleRecipe{
        .texture = texture,
        .additive = keys.number("blendFuncDestination") == addsLight,
        .maxParticles = std::max(0, static_cast<int>(keys.number("maxParticles", mostParticles))),
        .duration = keys.number("duration", longestTime),
        .gravity = keys.vector("gravity"),
        .offset = {{0, 0}, keys.vector("sourcePositionVariance")},
        .lifespan = keys.varied("particleLifespan", longestTime),
        .direction = keys.varied("angle"),
        .speed = keys.varied("speed"),
        .radialAcceleration = {keys.number("radialAcceleration"), keys.number("radialAccelVariance")},
        .tangentialAcceleration = {keys.number("tangentialAcceleration"), keys.number("tangentialAccelVariance")},
        .startSize = keys.varied("startParticleSize", largestSize),
        .finishSize = keys.varied("finishParticleSize", largestSize),
        .startRotation = keys.varied("rotationStart"),
        .finishRotation = keys.varied("rotationEnd"),
        .startColour = {keys.colour("startColor"), keys.colour("startColorVariance")},
        .finishColour = {keys.colour("finishColor"), keys.colour("finishColorVariance")},
    };
}

} // namespace clinic
