// The life of a room's items: picked up, selected, used and removed.
#pragma once

#include <string>

#include "rooms/framework/plan.h"

namespace doors::rooms {

/// In held-item mode: a plain item is held, or an examine item's panel has been opened.
std::string heldFlag(int item);

class Items {
public:
    explicit Items(Room& room);
    /// Declares the flags that are kept here.
    static void declareFlags(const RoomPlan& plan, Flags& flags);
    /// At the first room start: the icons begin to answer.
    void bindIcons();

    /// Whether the item or piece that this pick-up stands for has been taken.
    bool taken(std::string_view pickUp) const;
    /// Takes a pick-up.
    void addfun(Clip& pickUp);
    void give(int item);
    void spendPiece();

    /// The selected item, or 0. In held-item mode, the one pressed last.
    int dummy() const { return dummy_; }
    void dropSelection();
    /// Runs the use table for a pressed use target, and ends the use.
    void hitfunction(Clip& target);
    /// The end of a use: no highlight and no selection.
    void stagefix();
    /// In held-item mode, before Back or a view arrow: nothing is held, and the last icon keeps a pale mark.
    void deselect();

    void useUp(int item);
    void freefun(int number);
    void moveinventory();

private:
    const Stack::Piece* pieceOf(std::string_view pickUp) const;
    void addfun1(const Stack::Piece& piece);
    void showStackCount() const;
    void bindHoverLabel(const Stack& stack);
    void selectfn(int item);
    void objvarfunc();
    void remove(int item);

    Room& room_;
    const Inventory& plan_;
    int dummy_ = 0;
};

}  // namespace doors::rooms
