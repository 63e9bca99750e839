/*
 * Brings one examine panel at a time into the room and sends it away again. open() obeys the
 * panel's condition, while showAt() closes any other panel and places its own regardless. Both end
 * in bringIn(), and close() undoes that before it runs the panel's effects. setOpen() is the one
 * place where `open_` changes, so the flag, the guard and the host follow it.
 */
#include "rooms/framework/panels.h"

#include <algorithm>

#include "rooms/framework/room.h"

namespace doors::rooms {

namespace {

void move(Clip& panel, Point place, PanelMotion motion) {
    if (motion == PanelMotion::slide) return panel.tween({.x = place.x, .y = place.y}, 500ms);
    panel.setPosition(place);
}

}  // namespace

Panels::Panels(Room& room) : room_(room), plan_(room.plan().examining) {
    for (const Panel& panel : plan_.panels) {
        Clip& clip = room.clip().child(panel.clip);
        // Raised in table order, so a later panel lies above an earlier one.
        clip.raise();
        sendAway(panel, PanelMotion::instant);
    }
}

const Panel* Panels::find(int item) const {
    const auto panel = std::ranges::find(plan_.panels, item, &Panel::item);
    return panel == plan_.panels.end() ? nullptr : &*panel;
}

bool Panels::open(int item) {
    const Panel* panel = find(item);
    // An open panel refuses a second opening, even of the same item.
    if (!panel || open_ || !panel->opensWhen(room_)) return false;
    // The panel's own setting goes before the room's.
    if (panel->openingDropsSelection.value_or(plan_.openingDropsSelection)) room_.items().dropSelection();
    bringIn(*panel, panel->openPlace.value_or(plan_.openPlace));
    return true;
}

void Panels::showAt(int item, Point place) {
    const Panel* panel = find(item);
    if (!panel) throw Missing("no panel for item " + std::to_string(item));
    // This is a full close, so the other panel's effects run and may use up its item. If the
    // wanted panel is open already, it is only placed anew.
    if (open_ != panel) close();
    bringIn(*panel, place);
}

void Panels::bringIn(const Panel& panel, Point place) {
    setOpen(&panel);
    room_.bar().icon(panel.item).setVisible(false);
    Clip& clip = room_.clip().child(panel.clip);
    clip.setVisible(true);
    clip.setTouchable(true);
    move(clip, place, plan_.motion);
    clip.child(panel.closeButton).on(plan_.closeTrigger, [this] { close(); });
}

void Panels::sendAway(const Panel& panel, PanelMotion motion) const {
    Clip& clip = room_.clip().child(panel.clip);
    // Presses are cut off at once, though the panel may still be sliding for half a second.
    clip.setTouchable(false);
    // The panel's own place goes before the room's. With neither, the panel is hidden where it
    // stands.
    if (const auto away = panel.awayPlace ? panel.awayPlace : plan_.awayPlace) return move(clip, *away, motion);
    clip.setVisible(false);
}

void Panels::setOpen(const Panel* panel) {
    open_ = panel;
    room_.flags().set(room_.plan().names.panelOpenFlag, panel ? 1 : 0);
    room_.guards().setPanelOpen(panel != nullptr);
    room_.host().coverOptions(panel != nullptr);
}

void Panels::close() {
    if (!open_) return;
    const Panel& panel = *open_;
    // Done before the effects: a nested close() returns at once, and the action showIcon() no
    // longer takes the item for examined. `panel` refers to the plan's row, so it stays valid.
    setOpen(nullptr);
    sendAway(panel, plan_.motion);

    inIcon(panel.item, restore("", panel.iconStates))(room_.scene());
    // The guard is set only when the condition holds, so earlier closes do not spend it.
    if (panel.usedUpWhen(room_) && (panel.onceFlag.empty() || room_.flags().setOnce(panel.onceFlag))) {
        room_.items().useUp(panel.item);
    }
    room_.bar().showIcon(panel.item);
    panel.onClose(room_.scene());

    // `kept` matches neither branch and leaves selection and highlight alone; `unlit` takes off
    // the light but not the selection.
    if (plan_.closeSelection == CloseSelection::ends) {
        room_.items().stagefix();
    } else if (plan_.closeSelection == CloseSelection::unlit) {
        room_.bar().icon(panel.item).setGlow({});
        room_.bar().unlightSlots();
    }
}

}  // namespace doors::rooms
