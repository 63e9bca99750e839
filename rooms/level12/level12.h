// The observatory: a cabinet gives up its three parts one by one, a clockwork box holds the key, and the door wants
// both that key and a code.
#pragma once

#include "rooms/framework/plan.h"

namespace doors::rooms::level12 {

enum Item {
    pushButton = 1,
    coin = 3,
    letters = 4,
    tokenNote = 8,
    gear = 9,
    dialNote = 10,
    doorKey = 11,
    clockworkBox = 12,
    envelope = 13,
};

const RoomPlan& plan();

/// What the clips in the room's views and panels do.
Classes classes();

// Restores that several views share, each with the piece of furniture as its clip.
Action restoreCabinet();
Action restoreLetterSlots();
Action restoreLetterFrame();
Action restoreDoorLock();

Action starTracing();
/// On a star chart: lights the last star of each set that has been traced.
Action lightTracedStars();
Action tokenPuzzle();
Action timingDials();

}  // namespace doors::rooms::level12
