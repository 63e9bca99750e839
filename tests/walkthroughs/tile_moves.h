// Works out how to sort a board of tiles.
#pragma once

#include <utility>
#include <vector>

namespace doors::walkthroughs {

/// Exchanges of tiles, by their numbers, that lead from `shown` to `goal`, of two different frames each; never none,
/// so that a board which shows its goal is tested again. With a neighbour table, the tiles 1 to n must be connected
/// for every n, as they are in rings.
std::vector<std::pair<int, int>> exchangesTowards(std::vector<int> shown, const std::vector<int>& goal,
                                                  const std::vector<std::vector<int>>& neighbours);

}  // namespace doors::walkthroughs
