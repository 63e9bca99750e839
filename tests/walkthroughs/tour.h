// Everything that a room has to show, for those who look it over.
#pragma once

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

/// Looks into every hotspot's view, plays the walkthrough, and looks into them all again before the last step.
/// The player's `onSight` hears of each sight.
void tour(Player& player);

}  // namespace doors::walkthroughs
