// The words for items and panels.
#include "rooms/framework/actions.h"
#include "rooms/framework/room.h"

namespace doors::rooms {

namespace {

std::string usedFlag(const Room& room, int target) {
    return numbered(room.plan().names.usedFlag, target);
}

int itemMeant(int item, const Scene& scene) {
    // Zero stands for the item in use, so it has a meaning only in a scene that carries one, such
    // as the one hitfunction() builds.
    if (item == 0 && scene.item == 0) throw Missing("no item is in use in '" + scene.clip.path() + "'");
    return item != 0 ? item : scene.item;
}

}  // namespace

Action offer(const std::string& part) {
    // The picture of something taken earlier is hidden first; then the press is wired to take it.
    return {pictureOf(part), onPress(part, [](const Scene& scene) { scene.room.items().addfun(*scene.pressed); })};
}

Action pictureOf(const std::string& part) {
    return [=](const Scene& scene) {
        Clip& pickUp = scene.at(part);
        // This only hides. A picture that has not been taken keeps the visibility it had.
        if (scene.room.items().taken(pickUp.name())) pickUp.setVisible(false);
    };
}

Action target(const std::string& part) {
    return onPress(part, [](const Scene& scene) { scene.room.items().hitfunction(*scene.pressed); });
}

Action targetUntil(const std::string& part, const Condition& hiddenWhen) {
    return when(hiddenWhen, hide(part), target(part));
}

Action targetsUntilUsed(const std::string& prefix, int first, int last) {
    return forEach(first, last, [&](int number) {
        // The flag's name is put together when the condition is tested, because the prefix comes
        // from the plan of the room at hand.
        return targetUntil(numbered(prefix, number),
                           [number](const Room& room) { return room.flags()[usedFlag(room, number)]; });
    });
}

Action markUsed() {
    return [](const Scene& scene) { scene.room.flags().set(usedFlag(scene.room, scene.target)); };
}

UsePair starts(int item, int target, const std::string& clip, int firstFrame, const Action& then) {
    // The used flag takes its number from the scene's target, and useUp() its item from the scene,
    // so this effect belongs in the use table, where hitfunction() supplies both. The room's own
    // steps come last and find the flag set.
    return {item, target, {markUsed(), hidePressed(), frame(clip, firstFrame), useUp(), then}};
}

Action accept(const HeldUse& use) {
    const std::string held = heldFlag(use.item);
    // The part is unwired before anything else, so a second press cannot run the effects again.
    // The held flag goes next, and `then` runs after the item has been used up.
    const Action accepted{unwire(use.part), use.clearsHeldFlag ? clear(held) : Action{},
                          use.usesUp ? useUp(use.item) : Action{}, use.then};
    // The highlights are cleared outside the condition, so a press with the wrong item, or before
    // `needs` holds, clears them as well.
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
        // While the item's panel is open its icon has to stay hidden. Panels::close() shows it
        // later, once examined() no longer names the item.
        if (scene.room.panels().examined() != item) scene.room.bar().showIcon(item);
    };
}

Action inIcon(int item, const Action& action) {
    // The action runs with the icon as its clip, so the part names in it are looked up inside the
    // icon.
    return [=](const Scene& scene) { action(scene.in(scene.room.bar().icon(item))); };
}

Action clearHighlights() {
    return [](const Scene& scene) { scene.room.bar().fillnull(); };
}

Action stagefix() {
    return [](const Scene& scene) { scene.room.items().stagefix(); };
}

Action closePanel() {
    return [](const Scene& scene) { scene.room.panels().close(); };
}

Action showPanel(int item, Point place) {
    return [=](const Scene& scene) { scene.room.panels().showAt(item, place); };
}

}  // namespace doors::rooms
