/*
 * Owns the running screen and drives it through each frame: input first, then particles and tasks,
 * then the settings are flushed. A screen presented meanwhile waits in next until the callback has
 * returned. Textures and recipes are cached by file name.
 */
#include "engine/Stage.h"

#include "engine/Log.h"
#include "engine/ParticleRecipe.h"
#include "engine/Screen.h"
#include "engine/Storage.h"
#include "engine/Task.h"

#include <algorithm>
#include <cassert>

namespace clinic {

namespace {

/// Anything longer is a stall, not a slow frame.
constexpr float longestFrame = 0.1f;

Stage* theStage = nullptr;

} // namespace

Stage& stage()
{
    assert(theStage);
    return *theStage;
}

Stage::Stage(const Ports& ports, Vec2 size, std::uint64_t seed)
    : ports(ports), store(ports.storage), dice(seed), frame(size)
{
    assert(!theStage);
    theStage = this;
}

Stage::~Stage()
{
    // The screens go while theStage is still set, so their destructors can reach stage(), and
    // before the flush, so that settings they change are written.
    next.reset();
    current.reset();
    store.flush();
    theStage = nullptr;
}

void Stage::present(std::unique_ptr<Screen> screen)
{
    if (!screen)
        return;
    next = std::move(screen);
    // The old screen stays alive, since its own callback may be asking, but its tasks stop at
    // once. A second request before the switch replaces the first.
    if (current)
        current->stopAllTasksBelow();
    else
        completeSwitch();
}

void Stage::completeSwitch()
{
    if (next)
        current = std::move(next);
}

void Stage::advance(float seconds)
{
    if (!framesRun || !current)
        return;
    events.beginFrame();
    // Switching before each delivery means that a screen presented by one event is in place for
    // the next.
    do
        completeSwitch();
    while (events.deliverNext(*current));
    // A gap of 0.25 seconds counts as one interval, 1/60 by default, while 0.1 still passes
    // unchanged.
    runTasks(seconds > longestFrame ? interval : seconds);
    completeSwitch();
    store.flush();
}

void Stage::runTasks(float seconds)
{
    std::vector<std::shared_ptr<Task>> due;
    current->beginFrame(seconds, due);
    // Tasks of all nodes run in the order they were started, not in tree order. The shared
    // pointers keep a task alive even if an earlier one removes its node.
    std::sort(due.begin(), due.end(), [](const auto& one, const auto& other) { return one->startedBefore(*other); });
    for (const auto& task : due)
        task->advance(seconds);
}

const DrawList& Stage::compose()
{
    frame.clear();
    if (current)
        current->draw(frame);
    return frame;
}

void Stage::stopFrames()
{
    framesRun = false;
    store.flush();
}

void Stage::savePicture(const std::string& file, const std::function<void(bool written)>& completion)
{
    const auto png = graphics().drawPng(compose());
    completion(png && ports.storage.write(file, *png));
}

std::shared_ptr<Texture> Stage::texture(const std::string& file)
{
    auto& cached = textures[file];
    if (!cached)
        cached = graphics().loadPicture(file);
    return cached;
}

const ParticleRecipe& Stage::particleRecipe(const std::string& file)
{
    auto& cached = recipes[file];
    if (!cached) {
        const auto recipe = ParticleRecipe::parse(ports.storage.readAsset(file).value_or(""));
        if (!recipe)
            ports.log.reportAsset(file);
        // The empty recipe is cached too, so a damaged file is not read again.
        cached = std::make_unique<ParticleRecipe>(recipe.value_or(ParticleRecipe{}));
    }
    return *cached;
}

} // namespace clinic
