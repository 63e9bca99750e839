// The nursery: five stars lead to a fuse, the computer frees a toy robot, and the robot's coin buys the door key.
#pragma once

#include "rooms/framework/plan.h"

namespace doors::rooms::level9 {

enum Item {
    stars = 1,
    disc = 2,
    hammer = 3,
    starBox = 4,
    padlockKey = 5,
    pencilCase = 6,
    fuse = 7,
    crank = 8,
    robot = 9,
    screwdriver = 10,
    coin = 11,
    doorKey = 12,
};

/// The frames on which the computer case stands still.
enum CaseFrame { trayOut = 15, discIn = 32, pigOut = 53 };
/// The last frames of the played animations.
constexpr int monitorEnd = 40;
constexpr int mirrorEnd = 47;
constexpr int coinDropEnd = 35;

const RoomPlan& plan();

/// What the clips in the room's views and panels do.
Classes classes();
/// Sends the computer case, or a copy of it, to the stop that it has reached.
Action restoreCase(const std::string& path);
/// The same for the screen switch.
Action restoreSwitch(const std::string& path);

}  // namespace doors::rooms::level9
