// How the tower's two boards are sorted, from any arrangement. The box's panel must be open.
#pragma once

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

void sortClover(Player& player);
void sortRings(Player& player);

}  // namespace doors::walkthroughs
