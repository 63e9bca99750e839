// The manor's chamber: each thing opens the next, from the sketch behind the pictures to the scissors in the box;
// then a fire lights the candles, and the last of them gives up the key to the door key's cupboard.
#pragma once

#include "rooms/framework/plan.h"

namespace doors::rooms::level3 {

enum Item {
    sketch = 1,
    crank = 2,
    dialer = 3,
    photo = 4,
    scissors = 5,
    matches = 6,
    paper = 7,
    taper = 8,
    silverKey = 9,
    pouch = 10,
    doorKey = 11,
    photoPiece = 12,
    pushButton = 13,
};

const RoomPlan& plan();

/// What the clips in the room's views and panels do.
Classes classes();

Action clockPuzzle();
Action drawerLock();
Action photoPuzzle();
Action memoryPuzzle();

}  // namespace doors::rooms::level3
