/*
 * Keeps the collected items in a list whose order decides everything on the screen: an item's
 * position in it is its slot number. Changes to the list, the page or the lit item end in
 * layOut(), which works out all the places and slot glows again instead of moving single pieces.
 * The page is not stored here but in the room's flag `scount1`, so it must be set before layOut()
 * is called. addIcons() has to run before items are added, because the other methods look the
 * icons up by name.
 */
#include "rooms/framework/bar.h"

#include <algorithm>

#include "rooms/framework/glows.h"
#include "rooms/framework/standing_parts.h"

namespace doors::rooms {

namespace {

constexpr Point barPlace{1205, 360};
constexpr Point previousArrowPlace{1205, 45};
constexpr Point nextArrowPlace{1205, 675};
constexpr int lastPage = 4;

// In the bar's coordinates.
constexpr double slotPitch = 108;
constexpr Box slotArea{-54, -54, 108, 108};
// Above the window: with the bar at y 360 this is y -68.6, and a slot reaching 54 further down
// ends at -14.6.
constexpr Point parkingPoint{0.45, -428.6};

/// Places 1 to 5 are the bar's window; the others lie below the screen.
Point homePlace(int place) {
    // Place 1 is at -216, place 3 at 0 and place 5 at 216; place 6 jumps to 648.
    return {0, slotPitch * (place <= Bar::slotsPerPage ? place - 3 : place)};
}

constexpr Glow pairGlowOnSlot{0xFFFFFF, 1, 7, 7, 5, 5};

}  // namespace

void Bar::Arrow::enable(bool enabled, double disabledAlpha) const {
    // The blocker's visibility is also the arrow's state, which enabled() reads back; the alpha is
    // only its look.
    button.setAlpha(enabled ? 1 : disabledAlpha);
    blocker.setVisible(!enabled);
}

Bar::Bar(Clip& room, const RoomPlan& plan, Flags& flags)
    : plan_(plan),
      flags_(flags),
      clip_(addStandingPart(room, "bar", plan.names.bar, barPlace)),
      previous_{addStandingPart(room, "previous-page", "prev_inv", previousArrowPlace),
                addStandingPart(room, "page-arrow-blocker", plan.names.previousBlocker, previousArrowPlace)},
      next_{addStandingPart(room, "next-page", "next_inv", nextArrowPlace),
            addStandingPart(room, "page-arrow-blocker", plan.names.nextBlocker, nextArrowPlace)} {
    for (int number = 1; number <= plan.inventory.slotCount; ++number) {
        addStandingPart(clip_, "slot", numbered("pos", number), homePlace(number));
    }
    previous_.enable(false, plan.inventory.arrowStartAlpha);
    next_.enable(false, plan.inventory.arrowStartAlpha);
    previous_.button.on(Input::press, [this] { moveprev_inv(); });
    next_.button.on(Input::press, [this] { movenext_inv(); });
}

void Bar::addIcons() {
    for (int item = 1; item <= plan_.inventory.itemCount; ++item) {
        const Symbol* drawing = clip_.stage().pictures().find(plan_.folder(), numbered("icon-", item));
        if (!drawing) continue;  // it never enters the bar
        Clip& added = clip_.addChild(*drawing, numbered(plan_.names.icon, item));
        added.setPosition(parkingPoint);
        added.setTouchArea(slotArea);
    }
}

int Bar::refid(int item) const {
    const auto place = std::ranges::find(items_, item);
    return place == items_.end() ? 0 : static_cast<int>(place - items_.begin()) + 1;
}

bool Bar::hasIcon(int item) const {
    return clip_.find(numbered(plan_.names.icon, item)) != nullptr;
}

Clip& Bar::icon(int item) const {
    return clip_.child(plan_.names.icon, item);
}

void Bar::addstorage(int item) {
    if (refid(item) != 0) return;
    items_.push_back(item);
    icon(item).setVisible(true);
    move_inv();
}

void Bar::remove(int item) {
    // Erasing moves the later items up: of 4, 7, 9 without 7, item 9 goes from slot 3 to slot 2.
    // The page shown stays as it is, even if it is now empty.
    if (std::erase(items_, item) == 0) return;
    icon(item).setVisible(false);
    icon(item).setGlow({});
    move_inv();
}

void Bar::showIcon(int item) const {
    if (refid(item) != 0) icon(item).setVisible(true);
}

void Bar::highlight(int item) {
    icon(item).setGlow(plan_.inventory.highlight == Highlight::pairGlow ? thinGlow : whiteGlow);
    // Only one slot can glow, since this replaces the former item. The former icon keeps its own
    // glow until fillnull().
    litItem_ = item;
    layOut();
}

void Bar::fillnull() {
    for (const int item : items_) icon(item).setGlow({});
    unlightSlots();
}

void Bar::unlightSlots() {
    litItem_ = 0;
    layOut();
}

void Bar::move_inv() {
    layOut();
    // checkout() is skipped while the arrow's state is right, because it would reset a disabled
    // arrow's alpha to 0.5 and lose the start alpha or the one set by movenext_inv().
    if (next_.enabled() != nextPageFilled()) checkout();
}

void Bar::layOut() const {
    const Glow slotGlow = plan_.inventory.highlight == Highlight::pairGlow ? pairGlowOnSlot : whiteGlow;
    const int before = scount1() * slotsPerPage;
    for (int number = 1; number <= plan_.inventory.slotCount; ++number) {
        Clip& place = slot(number);
        // On page 1, `before` is 5: slots 1 to 5 are parked, and slot 7 takes place 2, at y -108.
        place.setPosition(number <= before ? parkingPoint : homePlace(number - before));
        // Without a lit item refid() gives 0, which matches no slot, as they count from 1.
        place.setGlow(number == refid(litItem_) ? std::optional(slotGlow) : std::nullopt);
    }
    // Must follow the loop above, since the icons copy the positions that it has just set.
    for (const int item : items_) icon(item).setPosition(slot(refid(item)).position());
}

bool Bar::nextPageFilled() const {
    // Six items fill a next page from page 0 (6 > 5) but not from page 1 (6 > 10 fails).
    return std::ssize(items_) > (scount1() + 1) * slotsPerPage;
}

void Bar::checkout(double disabledAlpha) const {
    next_.enable(nextPageFilled(), disabledAlpha);
}

void Bar::movenext_inv() {
    const int page = std::min(scount1() + 1, lastPage);
    flags_.set("scount1", page);
    layOut();
    previous_.enable(true);
    checkout(page == 2 || page == 3 ? 0.58 : 0.5);
}

void Bar::moveprev_inv() {
    // There is no lower limit here; what stands for it is that the arrow is disabled on page 0.
    flags_.add("scount1", -1);
    layOut();
    previous_.enable(scount1() > 0);
    checkout();
}

}  // namespace doors::rooms
