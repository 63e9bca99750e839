// The words for items and panels.
#include "rooms/framework/actions.h"
#include "rooms/framework/room.h"

namespace doors::rooms {

namespace {

int itemMeant(int item, const Scene& scene) {
    if (item == 0 && scene.item == 0) throw Missing("no item is in use in '" + scene.clip.path() + "'");
    return item != 0 ? item : scene.item;
}

}  // namespace

Action offer(const std::string& part) {
    return {pictureOf(part), onPress(part, [](const Scene& scene) { scene.room.items().addfun(*scene.pressed); })};
}

Action pictureOf(const std::string& part) {
    return [=](const Scene& scene) {
        Clip& pickUp = scene.at(part);
        if (scene.room.items().taken(pickUp.name())) pickUp.setVisible(false);
    };
}

Action container(const std::string& lid, const std::string& flag, const std::string& pickUp) {
    return {atFrame(1, reveal(lid, {set(flag), frame(2)})), pickUp.empty() ? Action{} : atFrame(2, offer(pickUp))};
}

Action target(const std::string& part) {
    return onPress(part, [](const Scene& scene) { scene.room.items().hitfunction(*scene.pressed); });
}

Action targetUntil(const std::string& part, const Condition& hiddenWhen) {
    return when(hiddenWhen, hide(part), target(part));
}

Action accept(const HeldUse& use) {
    const std::string held = heldFlag(use.item);
    const Action accepted{unwire(use.part), use.clearsHeldFlag ? clear(held) : Action{},
                          use.usesUp ? useUp(use.item) : Action{}, use.then};
    return onPress(use.part, {use.clearsHighlights ? clearHighlights() : Action{}, when({held, use.needs}, accepted)});
}

Action give(int item) {
    return [=](const Scene& scene) { scene.room.items().give(item); };
}

Action useUp(int item) {
    return [=](const Scene& scene) { scene.room.items().useUp(itemMeant(item, scene)); };
}

Action freefun(int number) {
    return [=](const Scene& scene) { scene.room.items().freefun(number); };
}

Action moveinventory() {
    return [](const Scene& scene) { scene.room.items().moveinventory(); };
}

Action spendPiece() {
    return [](const Scene& scene) { scene.room.items().spendPiece(); };
}

Action hideIcon(int item) {
    return [=](const Scene& scene) { scene.room.bar().icon(itemMeant(item, scene)).setVisible(false); };
}

Action showIcon(int item) {
    return [=](const Scene& scene) {
        if (scene.room.panels().examined() != item) scene.room.bar().showIcon(item);
    };
}

Action inIcon(int item, const Action& action) {
    return [=](const Scene& scene) { action(scene.in(scene.room.bar().icon(item))); };
}

Action clearHighlights() {
    return [](const Scene& scene) { scene.room.bar().fillnull(); };
}

Action closePanel() {
    return [](const Scene& scene) { scene.room.panels().close(); };
}

Action showPanel(int item, Point place) {
    return [=](const Scene& scene) { scene.room.panels().showAt(item, place); };
}

}  // namespace doors::rooms
