/*
 * Carries items from pick-up to removal, keeping the lasting state in the room's flags and only
 * the selection in `dummy_`. A press on an icon selects, a press on a use target runs the matching
 * rows of the use table, and a used item leaves through useUp(). Removal takes one of three ways:
 * at once, by a request flag in held-item mode, or by the sweep's own conditions. declareFlags()
 * has to run before the rest, because reading an undeclared flag throws.
 */
#include "rooms/framework/items.h"

#include <algorithm>

#include "rooms/framework/item_drag.h"
#include "rooms/framework/room.h"
#include "rooms/framework/standing_parts.h"

namespace doors::rooms {

namespace {

constexpr Glow lastSelectedMark{0xFFFFCC, 2, 2, 2, 2, 2};
constexpr Point hoverLabelOffset{-62, 0};

std::string removalRequest(int item) {
    return numbered("mi", item);
}

std::string sweptFlag(int item) {
    return numbered("d", item);
}

bool includes(const Numbers& numbers, int number) {
    return std::ranges::find(numbers.all, number) != numbers.all.end();
}

}  // namespace

std::string heldFlag(int item) {
    return numbered("h", item);
}

Numbers between(int first, int last) {
    // `first` is in the list from the start: between(3, 5) gives 3, 4 and 5, while between(3, 1)
    // still gives 3.
    Numbers numbers = first;
    for (int number = first + 1; number <= last; ++number) numbers.all.push_back(number);
    return numbers;
}

Items::Items(Room& room) : room_(room), plan_(room.plan().inventory) {}

void Items::declareFlags(const RoomPlan& plan, Flags& flags) {
    const Inventory& inventory = plan.inventory;
    for (int item = 1; item <= inventory.itemCount; ++item) {
        flags.declare({numbered(plan.names.pickUpFlag, item), "the item has been picked up"});
        // The held and removal flags exist only in held-item mode, so code that touches them has
        // to check the mode first.
        if (!inventory.heldItemMode) continue;
        flags.declare({heldFlag(item), "the item is held, or its panel has been opened"});
        flags.declare({removalRequest(item), "the item is to be removed"});
    }
    for (const Removal& row : inventory.sweep) flags.declare({sweptFlag(row.item), "the sweep has removed the item"});

    if (!inventory.stack) return;
    const Stack& stack = *inventory.stack;
    flags.declare(counter(stack.counter, "the pieces held"));
    if (!stack.takenCounter.empty()) flags.declare(counter(stack.takenCounter, "the pieces ever taken"));
    if (!stack.completeFlag.empty()) flags.declare({stack.completeFlag, "every piece has been taken"});
    for (const Stack::Piece& piece : stack.pieces) {
        // Several pieces may share one flag, and a second declaration would throw.
        if (!flags.declared(piece.flag)) flags.declare({piece.flag, "the piece has been taken"});
    }
}

void Items::bindIcons() {
    for (int item = 1; item <= plan_.itemCount; ++item) {
        if (room_.bar().hasIcon(item)) room_.bar().icon(item).on(Input::press, [this, item] { selectfn(item); });
    }
    if (plan_.stack && !plan_.stack->hoverWord.empty()) bindHoverLabel(*plan_.stack);
}

void Items::bindHoverLabel(const Stack& stack) {
    Clip& icon = room_.bar().icon(stack.item);
    Clip& label = addStandingPart(room_.clip(), "hover-label", "name_txt");
    label.setVisible(false);
    const auto zoomin = [this, &stack, &icon, &label] {
        const int pieces = room_.flags().count(stack.counter);
        // With the word " key", one piece reads "1 key" and three read "3 keys". The count is read
        // anew each time the pointer arrives.
        label.setText(std::to_string(pieces) + stack.hoverWord + (pieces > 1 ? "s" : ""));
        label.setPosition(icon.toStage(hoverLabelOffset));
        label.setVisible(pieces > 0);
    };
    const auto zoomout = [&label] { label.setVisible(false); };
    icon.on(Input::over, zoomin);
    icon.on(Input::out, zoomout);
}

// Picking up

const Stack::Piece* Items::pieceOf(std::string_view pickUp) const {
    // Null tells the callers that the pick-up is an ordinary item, known by its number.
    if (!plan_.stack) return nullptr;
    const auto& pieces = plan_.stack->pieces;
    const auto piece = std::ranges::find(pieces, pickUp, &Stack::Piece::pickUp);
    return piece == pieces.end() ? nullptr : &*piece;
}

bool Items::taken(std::string_view pickUp) const {
    const Stack::Piece* piece = pieceOf(pickUp);
    // A piece has a flag of its own. Any other pick-up uses its number, so number 3 reads "n3"
    // under the default names.
    return room_.flags()[piece ? piece->flag : numbered(room_.plan().names.pickUpFlag, numberIn(pickUp))];
}

void Items::addfun(Clip& pickUp) {
    // Hidden before the check, so that a second picture disappears too without giving the item
    // twice.
    pickUp.setVisible(false);
    if (taken(pickUp.name())) return;  // from a second picture of the same thing
    if (const Stack::Piece* piece = pieceOf(pickUp.name())) return addfun1(*piece);
    give(pickUp.number());
}

void Items::give(int item) {
    room_.flags().set(numbered(room_.plan().names.pickUpFlag, item));
    room_.bar().addstorage(item);
}

void Items::addfun1(const Stack::Piece& piece) {
    const Stack& stack = *plan_.stack;
    Flags& flags = room_.flags();
    flags.set(piece.flag);
    flags.add(stack.counter, 1);
    if (!stack.takenCounter.empty()) flags.add(stack.takenCounter, 1);
    // Goes by the pieces' flags and not by the counter, which spendPiece() lowers. This piece's
    // flag is set above, so the last one completes the stack.
    const bool complete = std::ranges::all_of(stack.pieces, [&](const Stack::Piece& each) { return flags[each.flag]; });
    if (complete && !stack.completeFlag.empty()) flags.set(stack.completeFlag);

    if (!piece.iconPart.empty()) room_.bar().icon(stack.item).child(piece.iconPart).setAlpha(1);
    showStackCount();
    room_.bar().addstorage(stack.item);
}

void Items::spendPiece() {
    // value() throws in a room without a stack. The pieces' flags stay set, so a spent piece still
    // counts as taken.
    room_.flags().add(plan_.stack.value().counter, -1);
    showStackCount();
}

void Items::showStackCount() const {
    const Stack& stack = *plan_.stack;
    if (stack.countText.empty()) return;
    room_.bar().icon(stack.item).child(stack.countText).setText(std::to_string(room_.flags().count(stack.counter)));
}

// Selecting and using

void Items::selectfn(int item) {
    room_.bar().fillnull();
    room_.bar().highlight(item);
    // Set before the panel opens, because opening may drop the selection again.
    dummy_ = item;
    // Clears what was held before the new item gets its flag below.
    if (plan_.heldItemMode) objvarfunc();
    const bool opened = room_.panels().open(item);
    // A plain item is held at once. An item with a panel gets its flag only when the panel really
    // opens, so a refused opening leaves the flag as it was.
    if (plan_.heldItemMode && (opened || !room_.panels().has(item))) room_.flags().set(heldFlag(item));
    if (plan_.drag && plan_.drag->item == item) dragfn(room_, *plan_.drag);
}

void Items::objvarfunc() {
    for (int item = 1; item <= plan_.itemCount; ++item) {
        // Items with a panel keep their flag, since for them it records that the panel has been
        // opened.
        if (!room_.panels().has(item)) room_.flags().clear(heldFlag(item));
    }
}

void Items::dropSelection() {
    // Held-item mode keeps the number, so that deselect() can still mark the icon pressed last.
    if (!plan_.heldItemMode) dummy_ = 0;
}

void Items::deselect() {
    if (!plan_.heldItemMode || dummy_ == 0) return;
    objvarfunc();
    room_.bar().icon(dummy_).setGlow(lastSelectedMark);
}

void Items::hitfunction(Clip& target) {
    if (dummy_ == 0) return;
    // The scene takes its own copy of the selected number, so an effect that drops the selection
    // does not change what the later rows match.
    const Scene use{room_, room_.clip(), dummy_, target.number(), &target};
    for (const UsePair& pair : plan_.uses) {
        // The search does not stop at a match. Each row's `needs` is tested when its turn comes,
        // so it sees what earlier effects have changed.
        if (includes(pair.items, use.item) && includes(pair.targets, use.target) && pair.needs(room_)) pair.effect(use);
    }
    // The use ends here even if no row matched, so a wrong item is deselected as well.
    stagefix();
}

void Items::stagefix() {
    room_.bar().fillnull();
    dropSelection();
}

// Removing

void Items::useUp(int item) {
    if (plan_.heldItemMode) {
        // Only a request; moveinventory() below carries it out in the same call.
        room_.flags().set(removalRequest(item));
    } else if (plan_.sweep.empty()) {
        remove(item);
    }
    // In a room with a sweep nothing has been removed yet: the item goes only if its row's
    // condition holds now, or at a later run.
    moveinventory();
}

void Items::freefun(int number) {
    const auto clue = std::ranges::find(plan_.clues, number, &Clue::number);
    if (clue == plan_.clues.end()) throw Missing("no clue " + std::to_string(number) + " in this room");
    // The condition comes first, so a call made too early does not spend the once-guard.
    if (clue->needs(room_) && room_.flags().setOnce(clue->onceFlag)) useUp(clue->item);
}

void Items::moveinventory() {
    Flags& flags = room_.flags();
    for (const Removal& row : plan_.sweep) {
        // The flag lets a row remove its item once, though its condition may go on holding. It is
        // set only after the condition has held.
        if (row.when(room_) && flags.setOnce(sweptFlag(row.item))) remove(row.item);
    }
    // The mode is part of the loop's condition because the request flags are not declared in other
    // rooms.
    for (int item = 1; plan_.heldItemMode && item <= plan_.itemCount; ++item) {
        if (flags[removalRequest(item)]) remove(item);
        // Cleared so that the next run does not remove the item again.
        flags.clear(removalRequest(item));
    }
}

void Items::remove(int item) {
    room_.bar().remove(item);
    // Another item's selection survives the removal.
    if (dummy_ == item) dropSelection();
}

}  // namespace doors::rooms
