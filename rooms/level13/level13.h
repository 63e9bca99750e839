// The top of the tower: the cups give a bulb, the lamp opens the safe, two puzzle boxes lead to the last letter of the
// sun's name, and behind that name lies the way to the key of the last door.
#pragma once

#include "rooms/framework/families.h"
#include "rooms/framework/plan.h"

namespace doors::rooms::level13 {

enum Item {
    bulb = 1,
    blueBox = 2,
    handle = 3,
    blueNote = 4,
    brownBox = 5,
    pentagonStone = 6,
    diamond = 7,
    letters = 8,
    coin = 12,
    casket = 13,
    doorKey = 14,
    brownNote = 15,
};

const RoomPlan& plan();

/// What the clips in the room's views and panels do.
Classes classes();
/// The boards of the blue box and of the brown one.
RotationPuzzle cloverBoard();
TileSwap ringBoard();

// Restores: each sends the clip at the path to the frame that the flags call for.

Action restoreCupDrawer(const std::string& path);
Action restoreHandleDrawer(const std::string& path, int openFrame = 3);
Action restoreDiamondDrawer(const std::string& path);
Action restoreBlackDrawer(const std::string& path);
Action restorePlate(const std::string& path);

}  // namespace doors::rooms::level13
