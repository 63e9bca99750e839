// The bedroom: a photo gives the computer's password, the computer the cabinet's code, and three books open the
// shelf that holds the key.
#pragma once

#include "rooms/framework/plan.h"

namespace doors::rooms::level1 {

enum Item {
    books = 1,
    scissors = 2,
    photo = 3,
    screwdriver = 4,
    cottonWad = 5,
    bundle = 6,
    firstAidBox = 7,
    giftBox = 8,
    doorKey = 10,
    ring = 12,
    ringCase = 13,
    powerCable = 14,
};

const RoomPlan& plan();

/// What the clips in the room's views and panels do.
Classes classes();
/// On the shelf: uncovers its tiles once all three books stand in it.
Action booksTest();
Action keyboard();

}  // namespace doors::rooms::level1
