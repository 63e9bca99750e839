// How the attic's two puzzles of its own are played, from their start.
#pragma once

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

/// Presses the button while tile 1 is lit, then while tile 2 is, and so on up to `last`.
void catchLights(Player& player, int last);
/// Carries each colour to its row. The carry mode is off afterwards.
void sortColours(Player& player);

}  // namespace doors::walkthroughs
