// The house by the sea: the radio's wire lights the lamp, each light or note shows the way into the next piece of
// furniture, and a pocket television from under the floor shows the door's number.
#pragma once

#include "rooms/framework/plan.h"

namespace doors::rooms::level8 {

enum Item {
    screwdriver = 1,
    wire = 2,
    card = 3,
    parcel = 4,
    scissors = 5,
    notebook = 6,
    bulb = 7,
    hammer = 8,
    battery = 9,
    tinKey = 10,
    tin = 11,
    television = 12,
    memoryCard = 13,
};

const RoomPlan& plan();

/// What the clips in the room's views and panels do.
Classes classes();

}  // namespace doors::rooms::level8
