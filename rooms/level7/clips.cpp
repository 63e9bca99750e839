// The attic's furniture, its locks, its display copies and the contents of its panels.
#include "rooms/framework/families.h"
#include "rooms/level7/level7.h"

namespace doors::rooms::level7 {

namespace {

// Defines the attic's clips frame by frame, sets up its puzzles, and supplies the state functions
// that close-ups and display copies share. A solved puzzle sets its flag and moves a clip or the
// view on; the frame then reached offers a pick-up or sets a further flag. Restores rebuild a view
// from those flags, so a frame number changed here must change in them too.
constexpr int blankTile = 10;

Action cabinet() {
    // The light runs inside puzglow, so ".." is the cabinet. The 1 given to freefun is the note's
    // number among the clues in inventory(), which name open1 as well.
    const Action light = runningLight({.gate = "gap7",
                                       .solveAfter = 200ms,
                                       .interstitial = Interstitial::atSolvingTest,
                                       .onSolved = {set("open1"), freefun(1), frame("..", 3)}});
    return {atFrame(2, in("puzglow", light)), atFrame(3, {offer("thing3"), offer("thing4")})};
}

Action switchBox() {
    const Action tiles = tileSwap({.goal = inOrder(9)}, usualBoard({}, {set("open2"), frame("..", 3)}));
    return {atFrame(2, in("swap2", tiles)), atFrame(3, offer("thing5"))};
}

Action table() {
    return {
        atFrame(1, target("hitstobj3")),
        atFrame(2, {set("gap"), offer("thing6"), offer("thing13")}),
    };
}

// No press leads to frame 4. The solved grid sets open6 and goes to zoom15, whose restore puts the
// clip there; that sets gap5, the gate of the pink box's lock.
Action television() {
    return {
        atFrame(2, onClick("cc", frame(3))),
        atFrame(3, {set("gap4"), clickLink("tt", "zoom16")}),
        atFrame(4, set("gap5")),
    };
}

Action televisionGame() {
    return colourGrid({.gate = "gap11",
                       .testAfter = 300ms,
                       .interstitial = Interstitial::afterActions,
                       .onSolved = {set("open6"), freefun(6), goTo("zoom15")}});
}

// Digits are stored one higher than they read: 7482 is {8, 5, 9, 3}. The suits run spade 1, heart
// 2, club 3, diamond 4.
Action boxLock(const std::vector<int>& answer, const Condition& gate, const Action& onSolved) {
    Solving solving = usualBoard(gate, onSolved);
    solving.solveAfter = 100ms;
    return dialLock({.answer = answer}, solving);
}

// The batteries start this clip at 3, and it steps on to 5. Frames 2 and 5 are also the icon's,
// for gap2 and gap3.
Action remoteControl() {
    return {
        atFrame(1, {set("gap1"), onClick("remot", frame(2))}),
        atFrame(2, {set("gap2"), target("hitstobj4")}),
        atFrame(3, steps({.to = 5})),
        atFrame(5, {set("gap3"), offer("thing8")}),
    };
}

}  // namespace

Action bedState() {
    return restore("bed", {{4, "use1"}, {5, "th2"}});
}

Action lampState() {
    return restore("bulb", 3, "gap6");
}

Action switchBoxState() {
    return restore("sw", {{2, "use2"}, {3, "open2"}});
}

// Earlier flags stay set as the game goes on, so the rows run from the first stage to the last:
// with use5 and gap4 set, the clip belongs on 3.
Action televisionState(const std::string& clip) {
    return restore(clip, {{2, "use5"}, {3, "gap4"}, {4, "open6"}});
}

Action tableCopyState(const std::string& clip) {
    return restore(clip, 2, "gap", {"thing6", "thing13"});
}

// In cabinetCopy the frames are the reverse of the close-up's: rot has the running light on 3 and
// the open cabinet on 2, where grn has 2 and 3. Its restore comes second, so that open1 overrides
// the frame set for use7. switchBoxCopy tests open2 first because use2 is set by then too.
Classes classes() {
    return {
        {"bed", stepsTo(4, offer("thing2"))},
        {"bulb", stepsTo(3, set("gap6"))},
        {"cabinet", cabinet()},
        {"switchBox", switchBox()},
        {"table", table()},
        {"television", television()},
        {"pinkBox", atFrame(2, offer("thing9"))},
        {"trunk", atFrame(2, offer("thing10"))},
        {"exitDoor", stepsTo(7, win())},

        // The leaflet shows the grid's goal, the television says 7482, and the lampshade diamond, club, heart, spade.
        {"clrpuz6", televisionGame()},
        {"n4pz", boxLock({8, 5, 9, 3}, "gap5", {set("open4"), goTo("zoom17")})},
        {"s5pz", boxLock({4, 3, 2, 1}, "gap6", {set("open5"), goTo("zoom21")})},

        // Panel contents
        {"remote", remoteControl()},
        {"casketPanel", target("hitstobj8")},
        {"casket", {atFrame(2, steps({.to = 3, .guard = Guard::none})), atFrame(3, {set("gap10"), offer("thing12")})}},
        {"note", foldedClue(note, "cp", "gap7")},
        {"leaflet", foldedClue(leaflet, "mj", "gap11")},

        // Display copies, on the main view and at the edges of close-ups
        {"bedCopy", {bedState(), when("use1", pictureOf("bed.thing2"))}},
        {"nightstandCopy", {lampState(), pictureOf("thing1"), pictureOf("thing11")}},
        {"cabinetCopy",
         {when("use7", in("rot", {frame(3), numberTheRing()})), restore("rot", 2, "open1", {"thing3", "thing4"})}},
        // The copies cannot follow the board's shuffle, so they show its tiles' blank backs.
        {"switchBoxCopy",
         {switchBoxState(),
          when("open2", pictureOf("sw.thing5"), when("use2", deal("sw.swap2.s", std::vector<int>(9, blankTile))))}},
        {"tableCopy", tableCopyState("tabb")},
        {"televisionCopy", televisionState("tv1")},
        {"pinkBoxCopy", restore("pik", 2, "open4", {"thing9"})},
        {"trunkCopy", restore("bx1", 2, "open5", {"thing10"})},
        {"beanbagCopy", pictureOf("thing7")},
    };
}

}  // namespace doors::rooms::level7
