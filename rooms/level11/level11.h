// The loft after the party: two notes and a chart lead through the laptop to a box, and from there a handle, a hammer
// and a coin to the key card. The door wants that card and the key from behind the picture.
#pragma once

#include "rooms/framework/plan.h"
#include "rooms/framework/puzzle.h"

namespace doors::rooms::level11 {

enum Item {
    scissors = 1,
    chairNote = 2,
    puzzleBox = 3,
    windowHandle = 4,
    toolBag = 5,
    coin = 6,
    keyCard = 7,
    doorKey = 8,
    skyNote = 9,
    hammer = 10,
    barChart = 11,
};

const RoomPlan& plan();

/// What the clips in the room's views and panels do.
Classes classes();
/// Bars `l1`, `l2` and so on, each raised by its button `s1`, `s2`, until they stand at the goal's heights.
Action pairedBars(const std::vector<int>& goal, const Solving& solving);

}  // namespace doors::rooms::level11
