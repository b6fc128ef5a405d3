/*
 * Declares the functions that play the clinic's scenes, one for each scene; they share no state
 * but the Child, through which they look, touch and remember.
 */
#pragma once

#include "playtest/Child.h"

namespace clinic {

void playTitle(Child& child);
void playDrive(Child& child);
void playBag(Child& child);
void playExamination(Child& child);
void playXRay(Child& child);
void playFoot(Child& child);
void playEar(Child& child);
void playEyes(Child& child);
void playDentist(Child& child);
void playBraces(Child& child);
void playBrushing(Child& child);
void playToyRoom(Child& child);
void playColouring(Child& child);
void playInstrumentChoice(Child& child);
void playInstrument(Child& child);

} // namespace clinic
