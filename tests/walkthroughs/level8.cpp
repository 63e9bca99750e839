/*
 * Plays level 8 from a table alone, as each of its puzzles is a set of dials or tiles that the
 * ready-made steps can solve. A step brings the player to its place, makes the touches and counts
 * as done when its flag is set or its item is taken. The last one, on the dials in zoom27, is done
 * when the room is won.
 */
#include "rooms/level8/level8.h"

#include "rooms/framework/families.h"
#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

using namespace rooms::level8;

// A route gives the goal, the place to start from and the tap that leads on. Views without one are
// reached by the back button or over the main views. The step for zoom18 thus goes to zoom11 and
// taps ccc2, then turns puzp4.s1 to frame 2, s2 to 4, s3 to 3 and s4 to 1. Its flag open4 comes
// before the two items on desk1 in zoom11.
Walkthrough level8() {
    return {
        .level = 8,
        .routes = {{"zoom2", "zoom1", "ccc"},
                   {"zoom4", "zoom3", "radio.wire"},
                   {"zoom9", "zoom8", "ccc1"},
                   {"zoom13", "zoom11", "ccc3"},
                   {"zoom16", "zoom15", "bulb.clk"},
                   {"zoom18", "zoom11", "ccc2"},
                   {"zoom27", "zoom25", "ccc4"}},
        .steps =
            {
                swapTiles("zoom2", "puzp1.s", rooms::inOrder(16), "open1"),
                take("zoom1", "sw.thing1"),
                use("zoom3", screwdriver, "hitstobj1", "use1"),
                take("zoom4", "rad.thing2"),
                use("zoom5", wire, "hitstobj2", "use2"),
                visit("zoom5", "gap8"),
                turnDials("zoom9", "puzp2.s", {3, 1, 2, 4}, "open2"),
                take("zoom8", "table.thing3"),
                take("zoom8", "table.thing4"),
                press(card, "panel3.obj3.nh", "gap1"),
                swapTiles("zoom13", "puzp3.s", rooms::inOrder(8), "open3"),
                take("zoom11", "desk2.thing5"),
                use(parcel, scissors, "panel4.hitstobj4", "gap"),
                take(parcel, "panel4.obj4.thing7"),
                use("zoom15", bulb, "hitstobj3", "use3"),
                visit("zoom16", "gap9"),
                turnDials("zoom18", "puzp4.s", {2, 4, 3, 1}, "open4"),
                take("zoom11", "desk1.thing6"),
                take("zoom11", "desk1.thing10"),
                press(notebook, "panel6.obj6.acp", "gap2"),
                turnDials("zoom20", "puzp5.s", {7, 8, 9, 1, 2, 3, 4, 5, 6}, "open5"),
                take("zoom20", "chairs.thing8"),
                use("zoom22", hammer, "hitstobj7", "use7"),
                take("zoom22", "tiles.thing11"),
                use(tin, tinKey, "panel11.hitstobj8", "gap6"),
                take(tin, "panel11.obj11.thing12"),
                take("zoom21", "thing9"),
                take("zoom21", "thing13"),
                use(television, battery, "panel12.hitstobj5", "gap4"),
                use(television, memoryCard, "panel12.obj12.hitstobj6", "gap5"),
                press(television, "panel12.obj12.cmd", "gap78"),
                press(television, "panel12.obj12.cmd1", "gap7"),
                turnDials("zoom27", "puzp6.s", {6, 3, 4, 8}, won()),
            },
        .endDelay = 200ms,
    };
}

}  // namespace doors::walkthroughs
