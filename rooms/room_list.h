// The game's rooms.
#pragma once

#include <vector>

#include "rooms/framework/plan.h"

namespace doors::rooms {

/// In the order of their levels.
std::vector<const RoomPlan*> allRooms();

}  // namespace doors::rooms
