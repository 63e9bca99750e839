// The moves of the observatory's own puzzles, for its walkthrough and its tests.
#pragma once

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs::observatory {

/// One stroke of the ball over these stars.
void trace(Player& player, const std::vector<int>& stars);
void traceAllSets(Player& player);
void bringRedTokenAcross(Player& player);
/// Picks the running dial, and presses the gear when it shows that frame.
void catchDial(Player& player, int dial, int frame);

}  // namespace doors::walkthroughs::observatory
