/*
 * Turns the frames of the room's clip into places to look at. Going to a frame runs its enter(),
 * which notes the view, sets the guards, binds the ways out of a main view and runs the view's
 * restore. Hotspots, arrow and back button all pass through bindNavigation(), which asks
 * canNavigate() at the moment of the press. Back leads to the parent of the close-up shown or to
 * the latest one on backArray_, as the plan chooses.
 */
#include "rooms/framework/views.h"

#include "rooms/framework/glows.h"
#include "rooms/framework/item_drag.h"
#include "rooms/framework/room.h"
#include "rooms/framework/standing_parts.h"

namespace doors::rooms {

namespace {
enum BackButtonFrame { resting = 1, fading = 2, faded = 12, underPointer = 13 };
}

Views::Views(Room& room) : room_(room), plan_(room.plan().navigation) {
    Clip& clip = room.clip();
    const RoomPlan& plan = room.plan();
    // The scripts keep references to the plan's views, so those must not move while the room
    // lives.
    for (const MainView& view : plan.mainViews) clip.onFrame(clip.frameOf(view.label), [this, &view] { enter(view); });
    for (const CloseUp& view : plan.closeUps) clip.onFrame(clip.frameOf(view.label), [this, &view] { enter(view); });

    if (!plan.ending.endView.empty()) {
        clip.onFrame(clip.frameOf(plan.ending.endView), [this] {
            // Cleared before win(), whose hideViewArrow() would otherwise look for the arrow of
            // the view just left.
            mainView_ = nullptr;
            room_.guards().setInCloseUp(false);
            room_.win();
        });
    }
    // Where the first main view is not frame 1, that is a lead-in frame.
    if (const int first = clip.frameOf(plan.mainViews.at(0).label); first != 1) {
        clip.onFrame(1, [&clip, first] { clip.gotoAndStop(first); });
    }

    bindNavigation(room.guards().backButton(), [this] { backfun(); });
    giveBackButtonItsLook();
}

bool Views::canNavigate() const {
    return !room_.won() && !room_.guards().held(Guard::backButton);
}

void Views::hideViewArrow() const {
    if (mainView_ && mainView_->arrow) room_.clip().child(mainView_->arrow->name).setVisible(false);
}

void Views::enter(const MainView& view) {
    mainView_ = &view;
    closeUp_ = nullptr;
    room_.guards().setInCloseUp(false);
    // Without a delay the room starts here, before the hotspots are bound and the restore runs;
    // with one, it starts after both.
    if (const auto delay = room_.plan().startDelay) {
        room_.clip().after(*delay, [this] { room_.startGame(); });
    } else {
        room_.startGame();
    }

    int number = view.firstHotspot;
    for (const std::string& label : view.hotspots) {
        // An empty label still uses up its number: from firstHotspot 5, the labels a, empty and c
        // bind hit 5 and hit 7.
        const int own = number++;
        if (label.empty()) continue;
        Clip& hotspot = room_.clip().child("hit", own);
        bindNavigation(hotspot, [this, &view, &hotspot] { hitfun(view, hotspot); });
    }
    if (view.arrow) {
        Clip& arrow = room_.clip().child(view.arrow->name);
        if (plan_.backLook == BackLook::glow) arrow.setGlow(whiteGlow);
        bindNavigation(arrow, [this, to = view.arrow->to] {
            room_.items().deselect();
            room_.clip().gotoAndStop(to);
        });
    }
    const auto& drag = room_.plan().inventory.drag;
    // Compared by address, so this happens at the plan's first main view and no other.
    if (drag && &view == &room_.plan().mainViews.front()) putDragPartsAway(room_, *drag);
    runRestore(view.restore);
}

void Views::enter(const CloseUp& view) {
    mainView_ = nullptr;
    closeUp_ = &view;
    // A close-up without a parent adds nothing, and Back then takes what an earlier one left, if
    // anything.
    if (plan_.backMode == BackMode::backStack && !view.parent.empty()) backArray_.push_back(view.parent);
    room_.guards().setInCloseUp(true);
    if (plan_.backLook == BackLook::glow) room_.guards().backButton().setGlow(whiteGlow);
    runRestore(view.restore);
}

void Views::runRestore(const Action& restore) const {
    restore({.room = room_, .clip = room_.clip(), .restoring = room_.clip().visit()});
}

void Views::bindNavigation(Clip& control, Handler move) const {
    control.on(plan_.trigger, [this, go = std::move(move)] {
        if (canNavigate()) go();
    });
}

void Views::hitfun(const MainView& view, const Clip& hotspot) const {
    // Undoes the numbering in enter(): hotspot 7 with firstHotspot 5 reads label 2, counted from
    // 0.
    room_.clip().gotoAndStop(view.hotspots[static_cast<std::size_t>(hotspot.number() - view.firstHotspot)]);
}

void Views::backfun() {
    room_.items().deselect();
    plan_.onBack(room_.scene());
    // Relies on a close-up being shown, as closeUp_ is null in a main view.
    if (plan_.backMode == BackMode::wall) return room_.clip().gotoAndStop(closeUp_->parent);
    if (backArray_.empty()) return;
    // Taken off before the move, because entering the parent may push its own parent, and a later
    // pop would remove that one instead.
    const std::string parent = std::move(backArray_.back());
    backArray_.pop_back();
    room_.clip().gotoAndStop(parent);
}

void Views::giveBackButtonItsLook() const {
    if (plan_.backLook != BackLook::animated) return;
    Clip& button = room_.guards().backButton();
    button.onFrame(faded, [&button] { button.gotoAndStop(resting); });
    button.on(Input::over, [&button] { button.gotoAndStop(underPointer); });
    // In a main view the button goes straight to rest; elsewhere it plays from frame 2 to 12,
    // where the script above sends it to rest.
    button.on(Input::out, [this, &button] { mainView_ ? button.gotoAndStop(resting) : button.gotoAndPlay(fading); });
}

}  // namespace doors::rooms
