// The attic: a key in the mattress opens the cabinet, its tools lead to the remote control, the television gives the
// code of the box with the bulb, and the lamp that of the trunk with the door key.
#pragma once

#include "rooms/framework/plan.h"
#include "rooms/framework/puzzle.h"

namespace doors::rooms::level7 {

enum Item {
    knife = 1,
    greenKey = 2,
    screwdriver = 3,
    brassKey = 4,
    silverKey = 5,
    batteries = 6,
    deadRemote = 7,
    remote = 8,
    bulb = 9,
    casket = 10,
    note = 11,
    doorKey = 12,
    leaflet = 13,
};

const RoomPlan& plan();

/// What the clips in the room's views and panels do.
Classes classes();

// Restores that the views share with the display copies.
Action bedState();
Action lampState();
Action switchBoxState();
Action televisionState(const std::string& clip);
Action tableCopyState(const std::string& clip);

/// On the ring of tiles, or a picture of it: each tile shows its own number.
Action numberTheRing();
Action runningLight(const Solving& solving);
Action colourGrid(const Solving& solving);

}  // namespace doors::rooms::level7
