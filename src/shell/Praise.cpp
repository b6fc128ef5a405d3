/*
 * Speaks the next word of praise and moves the count on, wrapping after the last entry. The count
 * lives either in the object, from 1 to 13, or in the settings, from 0 to 12; the stored form is
 * translated and then spoken by the same code.
 */
#include "shell/Praise.h"

#include "engine/Stage.h"
#include "shell/SharedState.h"
#include "shell/Sounds.h"

#include <array>

namespace clinic {

namespace {

constexpr std::array entries{"Excellent.mp3",  "thatsGreat.mp3",  "awesome1.mp3",     "excellent_01.mp3",
                             "fantastic.mp3",  "good_job_01.mp3", "nice.mp3",         "Awesome.mp3",
                             "perfect-04.mp3", "Superb.mp3",      "excellent_01.mp3", "well_done_01.mp3",
                             "woow_01.mp3"};
constexpr int lastEntry = entries.size();

void sayCounted(int& counter)
{
    if (counter < 1 || counter > lastEntry)
        return;
    CallSound(entries[counter - 1]);
    // Entry 12 leads to 13, and 13 gives 13 % 13 + 1 = 1.
    counter = counter % lastEntry + 1;
}

/// The stored slots run from 0, which stands for the last entry.
void sayStored()
{
    const int slot = stage().settings().integer(stored::praiseSlot);
    if (slot < 0 || slot >= lastEntry)
        return;
    int counter = slot == 0 ? lastEntry : slot;
    sayCounted(counter);
    // The counter has already moved on here: slot 12 says entry 12 and stores 0, and slot 0 says
    // entry 13 and stores 1.
    stage().settings().setInteger(stored::praiseSlot, counter % lastEntry);
}

} // namespace

void Praise::sayNext()
{
    if (counter)
        sayCounted(*counter);
    else
        sayStored();
}

} // namespace clinic
