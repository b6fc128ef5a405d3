/*
 * Plays single and looping effects through the stage's audio.
 */
#include "shell/Sounds.h"

#include "engine/Stage.h"

#include <utility>

namespace clinic {

void CallSound(const std::string& file)
{
    stage().audio().playEffect(file, {});
}

Action sound(std::string file)
{
    return call([file = std::move(file)] { CallSound(file); });
}

// A running SoundLoop keeps its id through this and still counts as started, so it needs its own
// stop before it can start again.
void stopAllEffects()
{
    stage().audio().stopAllEffects();
}

void SoundLoop::start(const std::string& file, float pan, float gain)
{
    if (!started())
        id = stage().audio().playEffect(file, {.looping = true, .pan = pan, .gain = gain});
}

void SoundLoop::stop()
{
    // The id is cleared as it is handed over, so the destructor's stop after an earlier one does
    // nothing.
    if (started())
        stage().audio().stopEffect(std::exchange(id, EffectId::None));
}

} // namespace clinic
