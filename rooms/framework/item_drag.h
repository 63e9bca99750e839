// Dragging an item out of the bar onto the first main view.
#pragma once

#include "rooms/framework/plan.h"

namespace doors::rooms {

/// At a press on the item's icon. A release anywhere ends the drag, and a change of view cancels it.
void dragfn(Room& room, const ItemDrag& drag);

/// Hides the ghost and the drop zone, which show only during a drag.
void putDragPartsAway(Room& room, const ItemDrag& drag);

}  // namespace doors::rooms
