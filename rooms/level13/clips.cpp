// The tower's furniture, its locks and the contents of its panels.
#include "rooms/level13/level13.h"

namespace doors::rooms::level13 {

namespace {

// The link to s6 exists only on frame 5, once the steps are over. Restores for use1 set the lamp
// in s5 to that same frame, which skips the steps but still gives the link.
Action lamp() {
    return {atFrame(2, steps({.to = 5, .guard = Guard::panelBlocker})), atFrame(5, link("hita1", "s6"))};
}

// The real plate passes set("darr"), the gate of the black drawer's lock. The picture of the plate
// passes nothing, so looking at it does not open that gate.
Action plate(const Action& onUncovered = {}) {
    return stepsTo(3, {onUncovered, link("hita14", "s20")});
}

// A board shows the number of each place once its note has been read.
Action markClover() {
    // Both the box and the note run this, since either can be the last to be ready: the note may
    // be read before the board is shown or after it. The leading slash lets the same path work
    // from both clips.
    return restore("/panel1_mc.bblr.marks", 2, {"dar3", showsFrame("panel1_mc.bblr", 3)});
}

Action markRings() {
    return restore("/panel2_mc.brow.marks", 2, {"fdd", showsFrame("panel2_mc.brow", 3)});
}

// The frames do not run in order: 1 is the lid, 3 the board and 2 the solved box with its
// contents. The puzzle inside sets frame 2 on its parent when solved.
Action puzzleBox(const std::string& lid, const std::string& flag, const Action& mark, const Action& contents) {
    return {atFrame(1, reveal(lid, {set(flag), frame(3)})), atFrame(3, mark), atFrame(2, contents)};
}

Action note(const std::string& cover, const std::string& flag, const Action& mark) {
    return {opensOn(1, cover, flag), atFrame(2, mark)};
}

// The gate dar3 is set by reading the blue note, so the board stays locked until then.
Action cloverPuzzle() {
    return rotationPuzzle(cloverBoard(), liveBoard("dar3", {set("dar5"), freefun(1), frame("..", 2)}));
}

Action ringPuzzle() {
    return tileSwap(ringBoard(), usualBoard("fdd", {set("sodabutti"), freefun(2), stagefix(), frame("..", 2)}));
}

}  // namespace

// The pictures number the frames of both boards so that their goals count up from 1.
RotationPuzzle cloverBoard() {
    // Places 1 to 4 form the middle cycle, and each also belongs to one outer cycle. Turning an
    // outer one therefore changes the middle: 8, 7, 1 shares place 1 with it. Start and goal must
    // each hold the numbers 1 to 12 once.
    return {
        .cycles = {{4, 3, 2, 1}, {8, 7, 1}, {10, 9, 2}, {12, 11, 3}, {6, 5, 4}},
        .start = {11, 12, 8, 5, 7, 4, 10, 3, 2, 6, 9, 1},
        .goal = {12, 11, 1, 8, 10, 4, 7, 5, 9, 6, 2, 3},
    };
}

// Sixteen places form two rings of eight. The shortcuts x1 and x2 both exchange places 1 and 9,
// the first of each ring. The goal must hold each number from 1 to 16 once, or no series of
// exchanges could reach it.
TileSwap ringBoard() {
    return {
        .goal = {11, 12, 5, 14, 15, 1, 9, 10, 6, 7, 8, 2, 16, 4, 3, 13},
        .test = TileSwap::Test::afterExchange,
        .neighbours = rings(2, 8),
        .shortcuts = {{"x1", 1, 9}, {"x2", 1, 9}},
    };
}

// An emptied drawer has both flags set, and then it is the empty frame, 4, that has to show. The
// open state therefore stands first and the empty one second, as in the other drawers.
Action restoreCupDrawer(const std::string& path) {
    return restore(path, {{2, "cp"}, {4, "uuo"}});
}

// The open frame varies with the clip: the main view passes 2 for its small copy, while the
// handleDrawer class runs its steps up to 3. The empty frame is 4 in either case.
Action restoreHandleDrawer(const std::string& path, int openFrame) {
    return restore(path, {{openFrame, "use8"}, {4, "uuo1"}});
}

Action restoreDiamondDrawer(const std::string& path) {
    return restore(path, {{2, "use3"}, {3, "uuo3"}});
}

Action restoreBlackDrawer(const std::string& path) {
    return restore(path, {{2, "bk"}, {3, "uuo4"}});
}

// The pairs of slot and flag must match those that letterInto gets in the inventory: h with 4, e
// with 5, l with 6, o with 7. Frame 3 is the end of the plate's steps, so a full plate is restored
// already uncovered.
Action restorePlate(const std::string& path) {
    return in(path, {restore("h", 2, "use4"), restore("e", 2, "use5"), restore("l", 2, "use6"), restore("o", 2, "use7"),
                     restore("", 3, allSet("use", 4, 7))});
}

// Each lock has a gate that is set elsewhere: rody by visiting s1, use1 by the bulb, darr by the
// uncovered plate. The frames at which the coin box and the door end their steps, 7 and 6, are
// also those used by the restores for use9 and use11. The Nearby classes restore themselves, so
// the views that show them need no entry for it.
Classes classes() {
    return {
        {"cupDrawer", atFrame(2, emptiable("object1", "v1", "uuo"))},
        {"handleDrawer", stepsTo(3, emptiable("object5", "v5", "uuo1"))},
        {"diamondDrawer", atFrame(2, emptiable("object8", "v8", "uuo3"))},
        {"blackDrawer", atFrame(2, emptiable("object12", "v12", "uuo4"))},
        {"lamp", lamp()},
        {"wall", atFrame(2, {offer("object2"), offer("helldo15")})},
        {"plate", plate(set("darr"))},
        {"coinBox", stepsTo(7, offer("object13"))},
        {"exitDoor", stepsTo(6, win())},

        // Their answers are the cups on the shelf, the code in the lamplight and the code on the tablet.
        {"cup", dialLock({.answer = {4, 3, 1, 2}}, usualLock("rody", {set("cp"), goTo("s3")}))},
        {"lww", dialLock({.answer = {6, 8, 9, 3}}, usualLock("use1", {set("wlw"), goTo("s7")}))},
        {"blk", dialLock({.answer = {10, 5, 3, 9}}, usualLock("darr", {set("bk"), goTo("s21")}))},

        // Panel contents
        {"bblr", puzzleBox("blr", "dar1", markClover(), offer("object3"))},
        {"rou", cloverPuzzle()},
        {"blueNote", note("cllu", "dar3", markClover())},
        {"brow", puzzleBox("fd", "kj", markRings(), {offer("object6"), offer("object7")})},
        {"swap1", ringPuzzle()},
        {"brownNote", note("hgj", "fdd", markRings())},
        {"casketPanel", atFrame(1, target("hitobj10"))},
        {"fp", stepsTo(7, offer("object14"))},

        // Display copies
        {"handleDrawerPicture", {atFrame(2, pictureOf("object5")), atFrame(3, pictureOf("object5"))}},
        {"wallPicture", atFrame(2, {pictureOf("object2"), hideWhen("mmn", "v15")})},
        {"platePicture", plate()},

        // A close-up's neighbours put themselves in the state that the flags call for.
        {"cupDrawerNearby", restore("", {{2, "cp", {"object1"}}, {4, "uuo"}})},
        {"handleDrawerNearby", restore("", {{2, "use8", {"object5"}}, {4, "uuo1"}})},
        {"diamondDrawerNearby", restore("", {{2, "use3", {"object8"}}, {3, "uuo3"}})},
        {"blackDrawerNearby", restore("", {{2, "bk", {"object12"}}, {3, "uuo4"}})},
        {"lampNearby", restore("", 5, "use1")},
        {"wallNearby", {atFrame(2, {pictureOf("object2"), hideWhen("mmn", "v15")}), restore("", 2, "wlw")}},
        {"coinBoxNearby", restore("", 7, "use9", {"object13"})},
        {"plateNearby", restorePlate("")},
        {"pickUpNearby", pictureOf("")},
    };
}

}  // namespace doors::rooms::level13
