/*
 * Plays level 9 from a table in which some steps depend on how the play has gone so far. Most
 * steps wait for a flag or an item, as in the other levels, while those wrapped in unless also
 * count as done when their extra condition holds. The conditions are tested against the room each
 * time the player looks for its next step, so the same table serves a straight play and one that
 * random touches have led astray.
 */
#include "rooms/level9/level9.h"

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

using namespace rooms::level9;

// The way to the mirror is a side path that play can cut off for good. Its steps are then left out.
Walkthrough level9() {
    // The side path runs from p13 over p14 to p15, and p16 closes it, which is why the step for
    // the fuse stands below it. If p16 is set while p15 is not, the three steps in cpupg drop out,
    // and so do the three that need p15: the dials in num1pg, thing8 and the crank. Each link also
    // drops out when the one before is lacking, as pressing part2_mc does without p14. With p15
    // set, the last three steps are due even after p16.
    const Condition noPig = no("p15");
    return {
        .level = 9,
        .routes = {{"color1pg", "colorpg", "colorbox_mc.hita1"},
                   {"numpg", "door1pg", "colordraw_mc.hita3"},
                   {"num1pg", "pg1", "hita5"},
                   {"mirrorpg", "pg1", "mirrorhit"},
                   {"coinpg", "pg1", "drophit"},
                   {"cpupg", "systempg", "cpuhit"}},
        .steps =
            {
                press("watchpg", "clock_mc.watchhit", "open3"),
                take("watchpg", "clock_mc.star3"),
                press("lamppg", "hita", "open2"),
                take("lamppg", "lamp_mc.star2"),
                press("pg1", "stool_mc.hita2", "open4"),
                take("pg1", "stool_mc.star4"),
                press("gamepg2", "flr_mc.flrhit", "open1"),
                press("gamepg2", "matehit_mc.flr1hit", "open5"),
                take("gamepg2", "flr_mc.star1"),
                take("gamepg2", "matehit_mc.star5"),
                turnDials("color1pg", "dials.s", {3, 3, 3}, "box"),
                unless("p1", take("colorpg", "colorbox_mc.thing2")),
                take("colorpg", "colorbox_mc.thing3"),
                use("boxpg", hammer, "hits1", "p1"),
                take("boxpg", "lockglass_mc.thing4"),
                use(starBox, stars, "pan_mc.hits2", "p2"),
                use(starBox, stars, "pan_mc.hits3", "p3"),
                use(starBox, stars, "pan_mc.hits4", "p4"),
                use(starBox, stars, "pan_mc.hits5", "p5"),
                use(starBox, stars, "pan_mc.hits6", "p6"),
                take(starBox, "pan_mc.starbox_mc.thing5"),
                use("mirrorpg", padlockKey, "fulllock_mc.hits7", "p10"),
                take("mirrorpg", "fulllock_mc.thing6"),
                press(pencilCase, "pan1_mc.hitr", "p12"),
                take(pencilCase, "pan1_mc.thing7"),
                unless("p16", press("cpupg", "coppart_mc.cpuhit1", "p13")),
                unless(anyOf({"p16", no("temp2")}), use("cpupg", disc, "coppart_mc.hits11", "p14")),
                unless(anyOf({"p16", no("p14")}), press("cpupg", "coppart_mc.part2_mc", "p15")),
                unless(noPig, turnDials("num1pg", "dials.s", {16, 9, 7}, "box1")),
                unless(noPig, take("pg1", "colorblue_mc.thing8")),
                unless(noPig, use("mirrorpg", crank, "mirror1_mc.hits8", "p9")),
                press("systempg", "plughit", "p18"),
                press("systempg", "cswitch_mc.hitg1", "p17"),
                use("systempg", fuse, "cswitch_mc.hits12", "p16"),
                visit("systempg", "p19"),
                take("toyspg", "thing9"),
                turnDials("numpg", "dials.s", {4, 9, 7}, "box2"),
                take("door1pg", "colordraw_mc.thing10"),
                use(robot, screwdriver, "pan2_mc.hits9", "p24"),
                take(robot, "pan2_mc.thing11"),
                use("coinpg", coin, "coinbox_mc.hits10", "p23"),
                take("coinpg", "coinbox_mc.coinbox1_mc.thing12"),
                use("gamepg2", doorKey, "hits13", won()),
            },
        .endDelay = 600ms,
    };
}

}  // namespace doors::walkthroughs
