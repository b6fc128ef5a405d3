/*
 * Builds the dancers hidden on their first frame and switches their endless dance between running
 * and paused. The dance is started once, by the first `Character_Animation_Call`; later calls only
 * resume what `freeze` has paused.
 */
#include "playroom/instruments/Dancers.h"

namespace clinic {

namespace {

// The first dancer's tag speaks for both.
constexpr int notStartedTag = 1;
constexpr int startedTag = 2;

std::string frameOf(const DancerPlan& plan, int number)
{
    // Pads to two digits: 9 gives "09" and 10 gives "10".
    return plan.frameStem + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".png";
}

/// A dancer waits on frame 1, so the dance sets off with frame 2.
Action danceOf(const DancerPlan& plan)
{
    std::vector<std::string> frames;
    for (int number = 2; number <= plan.frames; ++number)
        frames.push_back(frameOf(plan, number));
    frames.push_back(frameOf(plan, 1));
    return forever(animate(std::move(frames), 0.1f));
}

} // namespace

Dancers::Dancers(Node& bandstand, std::initializer_list<DancerPlan> plans)
{
    for (const auto& plan : plans) {
        auto& dancer =
            bandstand.add(sprite(frameOf(plan, 1)).at(plan.place).scaled(plan.scale).tagged(notStartedTag).hidden());
        dancers.push_back({dancer, danceOf(plan)});
    }
}

void Dancers::show()
{
    for (const auto& dancer : dancers)
        dancer.sprite.show();
}

void Dancers::Character_Animation_Call()
{
    // Reads the first dancer unasked, so the list of plans must not be empty.
    if (auto& leader = dancers.front().sprite; leader.tag() == notStartedTag) {
        leader.setTag(startedTag);
        for (const auto& dancer : dancers)
            dancer.sprite.run(dancer.dance);
    }
    // Needed on the first start too, because `freeze` may have paused the sprites before they ever
    // danced.
    for (const auto& dancer : dancers)
        dancer.sprite.resume();
}

void Dancers::freeze()
{
    for (const auto& dancer : dancers)
        dancer.sprite.pause();
}

} // namespace clinic
