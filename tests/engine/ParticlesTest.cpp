/*
 * Writes small particle files, lets emitters run from them and checks how many particles live,
 * where they fly and what unusual values do. Each test names only the keys it cares about, and
 * emitterWith fills in the rest, writes a file and puts the emitter at (100, 100). With the
 * default keys 60 particles live for one second each, so 60 are born a second.
 */
#include "engine/Particles.h"
#include "support/BareStage.h"

namespace clinic {
namespace {

struct ParticleFiles : BareStage {
    using Keys = std::map<std::string, std::string>;

    Particles& emitterWith(Keys keys)
    {
        // merge adds only the keys that are not there yet, so the values given by a test win over
        // these defaults.
        keys.merge(Keys{{"textureFileName", "small.png"},
                        {"maxParticles", "60"},
                        {"particleLifespan", "1"},
                        {"startParticleSize", "4"},
                        {"finishParticleSize", "-1"},
                        {"startColorAlpha", "1"},
                        {"finishColorAlpha", "1"}});
        std::ostringstream text;
        for (const auto& [key, value] : keys)
            text << "<key>" << key << "</key><string>" << value << "</string>";
        // The running number gives each emitter a file of its own, even when one test makes
        // several.
        const auto file = std::to_string(++files) + ".plist";
        put(file, "<plist><dict>" + text.str() + "</dict></plist>");
        return screen.add(make<Particles>(file).at(100, 100));
    }

    int files = 0;
};

TEST_F(ParticleFiles, ABurstEmitsForItsDurationFliesAndDiesOut)
{
    auto& burst = emitterWith({{"duration", "0.5"}, {"angle", "90"}, {"speed", "60"}, {"gravityx", "40"}});
    frames(59);
    // Half a second at 60 a second makes 30 particles. The last of them are born at about frame 30
    // and live for 60, so none is left at frame 91.
    EXPECT_NEAR(burst.count(), 30, 1);
    // The first vertex is a corner of the 4 wide particle, and adding half its size gives the
    // centre. After nearly a second, speed 60 has raised it by about 59 and gravity 40 has moved
    // it sideways by about 20.
    const Vec2 oldest = stage.compose().vertices().front().position + 2.0f;
    EXPECT_THAT(oldest, isNear({120, 159}, 1.5f));
    frames(32);
    EXPECT_EQ(burst.count(), 0);
}

TEST_F(ParticleFiles, WildNumbersAreBounded)
{
    auto& flood = emitterWith({{"maxParticles", "1e99"},
                               {"duration", "-1"},
                               {"particleLifespan", "1e-30"},
                               {"particleLifespanVariance", "inf"},
                               {"speed", "nan"},
                               {"startParticleSize", "1e30"}});
    frames(30);
    EXPECT_GT(flood.count(), 0);
    EXPECT_LE(flood.count(), ParticleRecipe::mostParticles);
    // Comparing with "less than" also catches positions that are not a number, since such a
    // comparison is false.
    for (const auto& vertex : stage.compose().vertices())
        ASSERT_LT(std::abs(vertex.position.x), 2000);
}

TEST_F(ParticleFiles, ATextureNameCannotLeaveTheAssetFolder)
{
    // Both names, one absolute and one going up through the parent folder, lead to the small.png
    // in the asset folder. The texture must be refused for how it is named, with a logged problem
    // that names the particle file.
    for (const auto& name :
         {(folder / "small.png").string(), "../" + folder.path().filename().string() + "/small.png"}) {
        auto& emitter = emitterWith({{"textureFileName", name}, {"duration", "-1"}});
        frames(10);
        EXPECT_EQ(emitter.count(), 0);
        EXPECT_THAT(log.problems(), Contains(testing::HasSubstr(emitter.file())));
    }
}

} // namespace
} // namespace clinic
