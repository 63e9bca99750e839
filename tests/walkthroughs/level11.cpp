/*
 * Plays room 11 to its end purely as data, with no routine of its own. Routes tell how five
 * close-ups are reached, and the steps alternate between solving a close-up and taking what lies
 * in the view it belongs to, as with s4 and then s3. The last use, of the door key, is finished
 * only by won().
 */
#include "rooms/level11/level11.h"

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

using namespace rooms::level11;

// The clips under lap.s in s9 serve two puzzles, so their order matters: first they are dials set
// to 1, 2, 3, 4 for ch1, and after the bar chart they are keys pressed for bc. Those sixteen
// presses are runs of 1, 3, 3, 1, 5 and 3 on keys 1 to 6.
Walkthrough level11() {
    return {
        .level = 11,
        .routes = {{"s4", "s3", "hita2"},
                   {"s7", "s6", "hita5"},
                   {"s9", "s8", "hita6"},
                   {"s11", "s10", "hita3"},
                   {"s26", "s22", "hita4"}},
        .steps =
            {
                visit("s1", "vc"),
                turnDials("s4", "s", {4, 1, 3, 2}, "ballon"),
                take("s3", "boldr.object1"),
                use("s5", scissors, "hitobj1", "use1"),
                take("s5", "mat.object9"),
                press(skyNote, "panel1_mc.cu11", "rou"),
                pressInOrder("s7", "j.s", {1, 3, 1, 4, 1, 3, 4}, "sym"),
                take("s6", "cpz.object2"),
                press(chairNote, "panel4_mc.hg1", anyOf({"vb", "ch1"})),
                press("s9", "lap.llp", "hhn"),
                turnDials("s9", "lap.s", {1, 2, 3, 4}, "ch1"),
                swapTiles("s26", "s", {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, "fm"),
                take("s22", "ffrm.object8"),
                take("s22", "ffrm.object11"),
                press(barChart, "panel5_mc.ch4", "don"),
                pressInOrder("s9", "lap.s", {1, 2, 2, 2, 3, 3, 3, 4, 5, 5, 5, 5, 5, 6, 6, 6}, "bc"),
                turnDials("s11", "s", {6, 9, 8, 7}, "box"),
                take("s10", "cabo.object3"),
                press(puzzleBox, "panel2_mc.bbx.hl", anyOf({"kkl", rooms::showsFrame("panel2_mc.bbx", 3)})),
                turnDials(puzzleBox, "panel2_mc.bbx.s", {3, 5, 7}, "kkl"),
                take(puzzleBox, "panel2_mc.bbx.object4"),
                use("s17", windowHandle, "hitobj2", "use2"),
                take("s17", "win.object5"),
                press(toolBag, "panel3_mc.bop", "bz"),
                take(toolBag, "panel3_mc.object10"),
                use("s20", hammer, "hitobj3", "use3"),
                take("s20", "pig.object6"),
                use("s21", coin, "hitobj4", "use4"),
                take("s21", "card.object7"),
                use("s24", keyCard, "hitobj5", "use5"),
                use("s24", doorKey, "hitobj6", won()),
            },
        .endDelay = 600ms,
    };
}

}  // namespace doors::walkthroughs
