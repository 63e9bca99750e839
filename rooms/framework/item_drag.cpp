/*
 * Lets a ghost clip follow the pointer in place of an item's icon. dragfn() starts it, each move
 * checks the cancel zones, and the release checks the drop zone; both ways out pass through
 * endDrag(), which restores the icon.
 */
#include "rooms/framework/item_drag.h"

#include <algorithm>

#include "rooms/framework/pointer_drag.h"
#include "rooms/framework/room.h"

namespace doors::rooms {

namespace {

void endDrag(Room& room, const ItemDrag& drag) {
    letGo(room.clip().child(drag.ghost));
    putDragPartsAway(room, drag);
    room.bar().showIcon(drag.item);
}

void movefn(Room& room, const ItemDrag& drag) {
    const Clip& ghost = room.clip().child(drag.ghost);
    const auto touched = [&](const std::string& zone) { return ghost.overlaps(room.clip().child(zone)); };
    if (std::ranges::any_of(drag.cancelZones, touched)) endDrag(room, drag);
}

void upfn(Room& room, const ItemDrag& drag) {
    // The overlap is read while the ghost is still out, since endDrag() puts it and the drop zone
    // away.
    const bool dropped = room.clip().child(drag.ghost).overlaps(room.clip().child(drag.dropZone));
    endDrag(room, drag);
    if (!dropped) return;
    room.bar().fillnull();
    drag.onDrop(room.scene());
    // The item goes last, after the icon is back and the drop's own effects have run.
    room.items().useUp(drag.item);
}

}  // namespace

void dragfn(Room& room, const ItemDrag& drag) {
    // selectfn() tries the panel first, so a press that has just opened one starts no drag.
    if (room.panels().examined() != 0 || room.view() != room.plan().mainViews.front().label) return;
    room.bar().icon(drag.item).setVisible(false);
    room.clip().child(drag.dropZone).setVisible(true);

    Clip& ghost = room.clip().child(drag.ghost);
    ghost.setVisible(true);
    ghost.raise();
    ghost.startDrag(true);
    // If the ghost goes in mid-drag there is no release to bring the icon back, so its removal
    // does that.
    ghost.onRemoved([&room, &drag] { room.bar().showIcon(drag.item); });
    followPointer(
        ghost, [&room, &drag] { movefn(room, drag); }, [&room, &drag] { upfn(room, drag); });
}

void putDragPartsAway(Room& room, const ItemDrag& drag) {
    room.clip().child(drag.ghost).setVisible(false);
    room.clip().child(drag.dropZone).setVisible(false);
}

}  // namespace doors::rooms
