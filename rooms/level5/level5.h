// The seaside hotel: eight balls free a paper, a pencil brings out its secret, and a screwdriver opens the air
// conditioner.
#pragma once

#include "rooms/framework/plan.h"

namespace doors::rooms::level5 {

enum Item {
    slipper = 1,
    trowel = 2,
    bluntPencil = 3,
    cupboardKey = 4,
    sharpener = 5,
    sharpPencil = 6,
    washBag = 7,
    redPouch = 8,
    stringOfBalls = 9,
    cymbals = 10,
    note = 11,
    box = 12,
    screwdriver = 13,
    framedRose = 14,
    paper = 15,
    balls = 16,
    lastBall = 23,
};

/// Screw N is use target N + 3, with the used flag of the same number.
constexpr int firstScrewTarget = 4;
constexpr int lastScrewTarget = 7;
inline std::string screwOn(int target) {
    return numbered("scrow", target - firstScrewTarget + 1);
}
inline Condition allScrewsOut() {
    return allSet("use", firstScrewTarget, lastScrewTarget);
}

const RoomPlan& plan();

/// What the clips in the room's views and panels do.
Classes classes();

Action ballWheel();
/// On a drawing of the wheel: shows the balls that lie in its slot and its pockets.
Action showBalls();

Action rubbing();
/// The frame of the paper, and of its icon, for each stage reached.
std::vector<FrameWhen> paperStages();
/// On the paper or its icon: as much of the design as has come out.
Action showDesign();
/// On the paper: the pen stops following the pointer and goes back to its place.
Action endStroke();

}  // namespace doors::rooms::level5
