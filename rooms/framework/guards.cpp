/*
 * Keeps a list of who holds which guard and derives from it, and from whether a close-up or panel
 * is showing, what the back button and blockers look like. Each change of the list or of those two
 * states ends in refresh(), which sets the clips anew instead of switching them one by one. A
 * guard therefore stays up until its last holder lets go.
 */
#include "rooms/framework/guards.h"

#include <algorithm>

#include "rooms/framework/plan.h"
#include "rooms/framework/standing_parts.h"

namespace doors::rooms {

namespace {
constexpr Point backButtonPlace{66, 654};
enum PanelBlockerFrame { unseen = 1, dimming = 2 };
}  // namespace

Guards::Guards(Clip& room, const PartNames& names)
    : backButton_(addStandingPart(room, "back-button", names.backButton, backButtonPlace)),
      panelBlocker_(addStandingPart(room, "panel-blocker", names.panelBlocker)),
      animationBlocker_(names.animationBlocker.empty()
                            ? nullptr
                            : &addStandingPart(room, "animation-blocker", names.animationBlocker)) {
    refresh();
}

void Guards::raiseAnimationBlocker() {
    if (animationBlocker_) animationBlocker_->raise();
}

void Guards::hold(Guard guard, Clip& holder) {
    add(guard, holder, 0);
}

Guards::HoldId Guards::holdForSteps(Guard guard, Clip& holder) {
    // Ids start at 1, which leaves 0 to mark plain holds.
    add(guard, holder, ++lastId_);
    return lastId_;
}

void Guards::add(Guard guard, Clip& holder, HoldId id) {
    if (guard == Guard::animationBlocker && !animationBlocker_) throw Missing("this room has no animation blocker");
    // A holder that has gone already would leave a hold behind. The id from holdForSteps() then
    // matches nothing, and releasing it changes nothing.
    if (holder.removed()) return;
    holds_.push_back({guard, &holder, id});
    // The clip's going drops its plain holds and its step holds alike.
    holder.onRemoved([this, &holder] {
        std::erase_if(holds_, [&](const Hold& hold) { return hold.holder == &holder; });
        refresh();
    });
    refresh();
}

void Guards::release(Guard guard, const Clip& holder) {
    // Two plain holds of one guard by one clip go together at a single release; holds with an id
    // stay.
    std::erase_if(holds_,
                  [&](const Hold& hold) { return hold.id == 0 && hold.holder == &holder && hold.guard == guard; });
    refresh();
}

void Guards::releaseAll(const Clip& holder) {
    std::erase_if(holds_, [&](const Hold& hold) { return hold.id == 0 && hold.holder == &holder; });
    refresh();
}

void Guards::release(HoldId id) {
    std::erase_if(holds_, [id](const Hold& hold) { return hold.id == id; });
    refresh();
}

bool Guards::held(Guard guard) const {
    return std::ranges::find(holds_, guard, &Hold::guard) != holds_.end();
}

bool Guards::animating() const {
    // Goes by the id and not by the guard, so an animation that holds Guard::none counts too.
    return std::ranges::any_of(holds_, [](const Hold& hold) { return hold.id != 0; });
}

void Guards::setInCloseUp(bool inCloseUp) {
    inCloseUp_ = inCloseUp;
    refresh();
}

void Guards::setPanelOpen(bool panelOpen) {
    panelOpen_ = panelOpen;
    refresh();
}

void Guards::refresh() {
    backButton_.setVisible(inCloseUp_ && !held(Guard::backButton));
    panelBlocker_.setVisible(panelOpen_ || held(Guard::panelBlocker));
    panelBlocker_.gotoAndStop(panelOpen_ ? dimming : unseen);
    if (animationBlocker_) animationBlocker_->setVisible(held(Guard::animationBlocker));
}

}  // namespace doors::rooms
