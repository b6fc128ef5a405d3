#pragma once

#include "playtest/Child.h"

#include <iosfwd>

// Each command throws when it fails.

namespace clinic {

/// Answers each line with one line of JSON.
void runScript(Game& game, std::istream& lines, std::ostream& answers);

/// Has the child play from the title through every scene and every instrument, back to the title.
void playRoad(Game& game, Child& child, const Callback& onScene);

/// Writes a numbered picture into the folder at each of the child's steps.
void takeShots(Game& game, Child& child, const std::filesystem::path& folder);

/// Plays one run of random touches, all of which follow from the options' seed, and then finishes the scene.
void runMonkey(GameOptions options, bool varySize, const std::string& onlyScene);

void runBench(GameOptions options, std::ostream& figures);

} // namespace clinic
