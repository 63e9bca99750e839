// The loft's furniture, its puzzles, its display copies and the contents of its panels.
#include "rooms/framework/families.h"
#include "rooms/level11/level11.h"

namespace doors::rooms::level11 {

namespace {

/// The door opens once it has had both the card and the key.
Action openIfUnlocked() {
    // The card reader and the door both run this when their animation ends, so card and key may
    // come in either order: the first finds one flag missing, the second opens the door. Frame 7
    // of the door wins the room.
    return when({"use5", "use6"}, frame("/door", 7));
}

Action trunkLock() {
    // Place 1 lies in all four cycles, places 2, 4, 6 and 8 in two, and the other four in one. A
    // turn only moves values about, so the goal must hold the same ones as the start: three each
    // of 1, 2 and 3.
    return rotationPuzzle({.cycles = {{1, 2, 3, 4}, {1, 4, 5, 6}, {1, 6, 7, 8}, {1, 8, 9, 2}},
                           .start = {1, 2, 3, 1, 2, 3, 1, 2, 3},
                           .goal = {3, 1, 3, 2, 2, 2, 3, 1, 1}},
                          keptLive(usualBoard("rou", {set("sym"), freefun(1), goTo("s6")})));
}

Action laptopBars() {
    // The chart must have been unrolled, which sets don. Solving sends the laptop to frame 4, and
    // reaching that frame sets hhb, which the filing cabinet's lock waits for in turn.
    return pairedBars({2, 4, 4, 2, 6, 4}, keptLive(usualLock("don", {set("bc"), freefun(3), frame("..", 4)})));
}

Action pictureTiles() {
    // The goal runs backwards: place 1 wants tile 12 and place 12 wants tile 1. Solving returns to
    // s22, where fm then shows the picture swung aside.
    return tileSwap({.goal = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}, usualBoard({}, {set("fm"), goTo("s22")}));
}

}  // namespace

Classes classes() {
    // The last frames given to stepsTo, such as 5 for the mat and 7 for the casement, are repeated
    // in the copies below and in the close-ups' restores, so change them together. laptopCopy
    // numbers its frames differently from the laptop in s9: there hhn, ch1 and bc give 2, 3 and 4,
    // here 4, 3 and 2.
    return {
        {"balloonDrawer", atFrame(2, emptiable("object1", "v1", "pk"))},
        {"trunk", atFrame(2, emptiable("object2", "v2", "lpj"))},
        {"fileDrawer", atFrame(2, offer("object3"))},
        {"cardTray", atFrame(2, offer("object7"))},
        {"picture", atFrame(2, {offer("object8"), offer("object11")})},
        {"mat", stepsTo(5, offer("object9"))},
        {"casement", stepsTo(7, offer("object5"))},
        {"piggyBank", stepsTo(7, offer("object6"))},
        {"laptop", {container("llp", "hhn"), atFrame(4, set("hhb"))}},
        {"cardReader", stepsTo(7, openIfUnlocked())},
        {"door", {stepsTo(6, openIfUnlocked()), atFrame(7, win())}},

        // Puzzles
        {"bol", dialLock({.answer = {4, 1, 3, 2}}, usualLock("vc", {set("ballon"), goTo("s3")}))},
        {"chair", dialLock({.answer = {1, 2, 3, 4}}, usualLock({}, {set("ch1"), freefun(2), frame("..", 3)}))},
        {"drw1", dialLock({.answer = {6, 9, 8, 7}}, usualLock("hhb", {set("box"), goTo("s10")}))},
        {"clrpz", dialLock({.answer = {3, 5, 7}}, usualLock({}, {set("kkl"), frame("..", 2)}))},
        {"row4", trunkLock()},
        {"clrz", laptopBars()},
        {"framee", pictureTiles()},

        // Panel contents
        {"skyNote", container("cu11", "rou")},
        {"puzzleBox", {atFrame(1, reveal("hl", frame(3))), atFrame(3, set("aab")), atFrame(2, offer("object4"))}},
        {"toolBag", container("bop", "bz", "object10")},
        {"chairNote", container("hg1", "vb")},
        {"barChart", container("ch4", "don")},

        // Display copies put themselves on the frame that the flags call for, so that any view can show them.
        {"balloonDrawerCopy", restore("", {{2, "ballon", {"object1"}}, {3, "pk"}})},
        {"trunkCopy", restore("", {{2, "sym", {"object2"}}, {3, "lpj"}})},
        {"fileDrawerCopy", restore("", 2, "box", {"object3"})},
        {"matCopy", when("use1", {frame(5), hideWhen("per", "v9")})},
        {"casementCopy", restore("", 7, "use2", {"object5"})},
        {"piggyBankCopy", restore("", 7, "use3", {"object6"})},
        {"coinSlotCopy", restore("", 2, "use4")},
        {"cardTrayCopy", restore("", 2, "use4", {"object7"})},
        {"pictureCopy", {restore("", 2, "fm", {"object8", "object11"}), restore("j1", 2, "fm")}},
        {"laptopCopy", restore("", {{4, "hhn"}, {3, "ch1"}, {2, "bc"}})},
        {"doorCopy", {restore("crd1", 7, "use5"), restore("", 6, "use6")}},
    };
}

}  // namespace doors::rooms::level11
