// The examine panels: close-ups of items, of which at most one is open.
#pragma once

#include "rooms/framework/plan.h"

namespace doors::rooms {

class Panels {
public:
    /// Raises the panels of the room's clip above what has been added to it so far, and puts them away.
    explicit Panels(Room& room);

    bool has(int item) const { return find(item) != nullptr; }
    /// The item whose panel is open, or 0.
    int examined() const { return open_ ? open_->item : 0; }

    /// Opens the item's panel if it has one, its condition holds and no other is open. Tells whether it did.
    bool open(int item);
    /// Opens it at a place of its own, whatever else is open.
    void showAt(int item, Point place);
    void close();

private:
    const Panel* find(int item) const;
    void bringIn(const Panel& panel, Point place);
    void sendAway(const Panel& panel, PanelMotion motion) const;
    void setOpen(const Panel* panel);

    Room& room_;
    const Examining& plan_;
    const Panel* open_ = nullptr;
};

}  // namespace doors::rooms
