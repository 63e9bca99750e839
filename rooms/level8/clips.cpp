// The house's furniture, its locks and the contents of its panels.
#include "rooms/framework/families.h"
#include "rooms/level8/level8.h"

namespace doors::rooms::level8 {

namespace {

/// Steps from frame 2 to the last one. The player is free again during the last step.
Action stepsFreelyTo(int last) {
    // With last at 9, the clip steps from 2 to 8 under the default guard and from 8 to 9 with
    // none. A last frame of 3 would put both entries on frame 2, so callers need at least 4.
    return {atFrame(2, steps({.to = last - 1})), atFrame(last - 1, steps({.to = last, .guard = Guard::none}))};
}

// The flag waits for frame 3, not for the use pair: gap8 is the gate of puzp2, the table's lock.
Action lamp() {
    return {atFrame(2, steps({.to = 3, .delay = 150ms, .guard = Guard::none})), atFrame(3, set("gap8"))};
}

// Shared by bulb on frame 5 and df on frame 4, so either clip sets gap9, the gate of puzp4, and
// links clk to zoom16.
Action arrowsShown() {
    return {set("gap9"), clickLink("clk", "zoom16")};
}

// The clip rests on 1, 2, 4, 5 and 8, and the icon states in level8.cpp name the same frames. The
// memory card starts it at 3, which steps on to 4; cmd leads to 5, and cmd1 to 7, which steps on
// to 8. There gap7 opens the gate of puzp6.
Action pocketTelevision() {
    return {
        atFrame(1, set("gap3")),
        atFrame(2, {set("gap4"), target("hitstobj6")}),
        atFrame(3, steps({.to = 4, .guard = Guard::none})),
        atFrame(4, {set("gap5"), onClick("cmd", frame(5))}),
        atFrame(5, {set("gap78"), onClick("cmd1", frame(7))}),
        atFrame(7, steps({.to = 8, .guard = Guard::none})),
        atFrame(8, set("gap7")),
    };
}

Action board(int tiles, const Condition& gate, const Action& onSolved) {
    return tileSwap({.goal = inOrder(tiles)}, usualBoard(gate, onSolved));
}

Action lock(const std::vector<int>& answer, const Condition& gate, const Action& onSolved) {
    return dialLock({.answer = answer}, {.armAfter = 100ms,
                                         .gate = gate,
                                         .solveAfter = 100ms,
                                         .interstitial = Interstitial::atSolvingTest,
                                         .onSolved = onSolved});
}

}  // namespace

// A solved board sets its flag before it goes to a view, because the restore there reads it: puzp1
// sets open1, then opens zoom1, which puts sw on frame 2 under open1. puzp5 has no goTo and moves
// /chairs itself. puzp6 does not call win(): zoom25 restores door to frame 2 under open6, and that
// frame wins.
Classes classes() {
    return {
        {"sw", atFrame(2, offer("thing1"))},
        {"radio", {stepsFreelyTo(9), atFrame(9, {clickLink("wire", "zoom4"), pictureOf("thing2")})}},
        {"rad", atFrame(9, offer("thing2"))},
        {"lamp", lamp()},
        {"table", atFrame(2, {offer("thing3"), offer("thing4")})},
        {"desk2", atFrame(2, offer("thing5"))},
        {"bulb", {stepsFreelyTo(5), atFrame(5, arrowsShown())}},
        {"df", atFrame(4, arrowsShown())},
        {"desk1", atFrame(2, {offer("thing6"), offer("thing10")})},
        {"chairs", atFrame(2, offer("thing8"))},
        {"tiles", stepsTo(4, offer("thing11"))},
        {"door", atFrame(2, win())},

        // Boards and locks
        {"puzp1", board(16, {}, {set("open1"), goTo("zoom1")})},
        {"puzp2", lock({3, 1, 2, 4}, "gap8", {set("open2"), goTo("zoom8")})},
        {"puzp3", board(8, "gap1", {set("open3"), freefun(3), goTo("zoom11")})},
        {"puzp4", lock({2, 4, 3, 1}, "gap9", {set("open4"), goTo("zoom11")})},
        {"puzp5", lock({7, 8, 9, 1, 2, 3, 4, 5, 6}, "gap2", {set("open5"), freefun(5), frame("/chairs", 2)})},
        {"puzp6", lock({6, 3, 4, 8}, "gap7", {set("open6"), freefun(6), goTo("zoom25")})},

        // Panels and their contents
        {"obj3", foldedClue(card, "nh", "gap1")},
        {"panel4", target("hitstobj4")},
        {"obj4", stepsTo(5, {set("gap"), offer("thing7")})},
        {"obj6", foldedClue(notebook, "acp", "gap2")},
        {"panel11", target("hitstobj8")},
        {"obj11", stepsTo(6, {set("gap6"), offer("thing12")})},
        {"panel12", target("hitstobj5")},
        {"obj12", pocketTelevision()},

        // Display copies
        {"cabinetCopy", restore("", 2, "open1", {"thing1"})},
        {"radioCopy", restore("", 9, "use1", {"thing2"})},
        {"lampCopy", restore("", 3, "use2")},
        {"tableCopy", restore("", 2, "open2", {"thing3", "thing4"})},
        {"bureauCopy", restore("", 2, "open3", {"thing5"})},
        {"rollTopCopy", restore("", 2, "open4", {"thing6", "thing10"})},
        {"wallLightCopy", restore("", 5, "use3")},
        {"settleCopy", restore("", 2, "open5", {"thing8"})},
        {"looseTileCopy", restore("", 4, "use7", {"thing11"})},
        {"sillCopy", {pictureOf("thing9"), pictureOf("thing13")}},
    };
}

}  // namespace doors::rooms::level8
