// Moves at room 3's puzzles that its walkthrough and its own tests share.
#pragma once

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

/// Drags "bigneedle" or "smallneedle" to that hour of the clock's face.
void turnHand(Player& player, const std::string& hand, double hour);
/// Presses the memory board's start key, and gives the lamps in the order in which they light.
std::vector<int> watchLamps(Player& player);

}  // namespace doors::walkthroughs
