// A hasty, aimless player, who tries to get a room into a state that has no way out.
#pragma once

#include <cstdint>

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

/// Goes through the room in bursts of random touches, drags and waits, with the options panel, the Back key and the
/// focus mixed in. Between the bursts it begins the walkthrough's next step, so that many fall in mid-animation.
/// Stops somewhere on the way, or when the room is won, and gives the number of touches.
/// Throws if an item is doubled, comes back, or is left without its icon.
int playAtRandom(Player& player, std::uint64_t seed);

}  // namespace doors::walkthroughs
