// The inventory bar: slots shown five at a time, the items' icons on them, and the page arrows.
#pragma once

#include <optional>
#include <vector>

#include "rooms/framework/plan.h"

namespace doors::rooms {

class Bar {
public:
    static constexpr int slotsPerPage = 5;

    /// Adds the bar and its arrows to the room's clip.
    Bar(Clip& room, const RoomPlan& plan, Flags& flags);
    /// Apart from the construction, since an icon's parts may have scripts that need the whole room.
    void addIcons();

    /// The items in slot order. There is never a gap.
    const std::vector<int>& items() const { return items_; }
    /// The number of the item's slot, or 0.
    int refid(int item) const;
    /// The page shown, from 0.
    int scount1() const { return flags_.count("scount1"); }
    bool hasIcon(int item) const;
    Clip& icon(int item) const;
    Clip& slot(int number) const { return clip_.child("pos", number); }

    /// Puts the item into the first empty slot, unless it holds one already.
    void addstorage(int item);
    /// Hides the icon and closes the gap. Does nothing if the item holds no slot.
    void remove(int item);
    /// Does nothing if the item holds no slot.
    void showIcon(int item) const;

    /// Lights the icon and its slot, in the room's style.
    void highlight(int item);
    /// Clears the highlight of every icon and every slot.
    void fillnull();
    void unlightSlots();

private:
    struct Arrow {
        Clip& button;
        Clip& blocker;

        bool enabled() const { return !blocker.visible(); }
        void enable(bool enabled, double disabledAlpha = 0.5) const;
    };

    void move_inv();
    void layOut() const;
    bool nextPageFilled() const;
    /// Enables the next-page arrow exactly if there is something on that page.
    void checkout(double disabledAlpha = 0.5) const;
    void movenext_inv();
    void moveprev_inv();

    const RoomPlan& plan_;
    Flags& flags_;
    Clip& clip_;
    Arrow previous_;
    Arrow next_;
    std::vector<int> items_;
    int litItem_ = 0;  ///< whose slot glows; the glow moves with the item
};

}  // namespace doors::rooms
