// Everything that a room has to show, for those who look it over.
#pragma once

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

/// Goes into the view behind every hotspot.
void lookAround(Player& player);

/// Looks around, plays the walkthrough, and looks around again before the last step.
/// The player's `onSight` hears of each sight.
void tour(Player& player);

}  // namespace doors::walkthroughs
