/*
 * Plays room 4 to its end as a list of steps, from the books in s3 to the lamp cloth that must end
 * in won(). Many finds are themselves opened or worked on in a panel, giving an object for a later
 * step. Two steps span two places: they start at a carried item and then move to the dials it
 * belongs to, which is why they carry their own small routines.
 */
#include "rooms/level4/level4.h"

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

using namespace rooms::level4;

// Views can lie several routes deep: s28 opens from s25 through cupboardx3, and s25 from bg1. The
// presses on cupboardx1 and cupboardx2 come before the first step in s28.
Walkthrough level4() {
    // The steps in s14 follow one another on the same pot: the trowel, then potfun1, potfun4 and
    // potfun6, and only then object6. The sixteen dials of s10 are numbered from 1 in the order of
    // their list, so the first is set to 3 and the last to 8.
    return {
        .level = 4,
        .routes = {{"s5", "bg1", "hits"},
                   {"s10", "s4", "mirrorclue.arrowframe"},
                   {"s13", "s12", "hita3"},
                   {"s22", "s21", "hita2"},
                   {"s25", "bg1", "cupboard1"},
                   {"s28", "s25", "cupboard1.cupboardx3"},
                   {"s29", "s21", "hita1"}},
        .steps =
            {
                press("s3", "bookstand.book1", "ph1"),
                press("s3", "bookstand.book2", "ph2"),
                take("s3", "bookstand.object3"),
                take("s1", "object1"),
                press(vase, "panel1_mc.flowers1", "ph3"),
                take(vase, "panel1_mc.object15"),
                take("s2", "object13"),
                take("s18", "object2"),
                press(coffeeCup, "panel2_mc.coffecup", "ph4"),
                take(coffeeCup, "panel2_mc.object11"),
                use("s4", hammer, "mirrorclue.hitobj1", "use1"),
                take("s5", "object4"),
                use("s6", shard, "pillow.hitobj2", "use2"),
                take("s6", "pillow.object14"),
                {"count the petals, and turn z", flowers, "openflower",
                 [](Player& player) {
                     // The step's place is the flowers, so the routine has to go to s29 itself
                     // before it can reach the dials there.
                     player.goTo("s29");
                     // This is the player's own turnDials, which acts at once, unlike the function
                     // of that name used in the list, which makes a step. The step is finished by
                     // openflower, not by these values.
                     player.turnDials("puzzled2.z", {8, 6, 5});
                 }},
                take("s21", "numcup.object16"),
                press(notebook, "panel5_mc.notebook.notebook1", "ph7"),
                turnDials("s10", "puzzled1.z", {3, 1, 1, 5, 1, 3, 5, 8, 1, 5, 3, 8, 5, 1, 1, 8}, "openarrow"),
                take("s4", "mirrorclue.object17"),
                {"read the card, and turn z", card, "opennumber",
                 [](Player& player) {
                     // As with the flowers, the card is shown first and the dials are in another
                     // view, here s13. Without this move the clips under puzzled3 would be looked
                     // for in the wrong place.
                     player.goTo("s13");
                     // Sets z1 to 2, z2 to 6, z3 to 3 and z4 to 9, which should bring the flag
                     // opennumber.
                     player.turnDials("puzzled3.z", {2, 6, 3, 9});
                 }},
                take("s12", "bedpuz.object5"),
                use("s14", trowel, "flowerpot.hitobj3", "use3"),
                press("s14", "flowerpot.potfun1", "ph18"),
                press("s14", "flowerpot.potfun4", "ph19"),
                press("s14", "flowerpot.potfun6", "ph20"),
                take("s14", "flowerpot.object6"),
                press(tin, "panel3_mc.scrow", "ph5"),
                take(tin, "panel3_mc.object12"),
                use("s15", screwdriver, "dollframe.hitobj6", "use6"),
                press("s15", "dollframe.glassframe", "ph9"),
                take("s15", "dollframe.object7"),
                press(doll, "panel7_mc.chinese1", "ph10"),
                take(doll, "panel7_mc.object8"),
                use("s17", jadeKey, "cupboard1.hitobj4", "use4"),
                take("s17", "cupboard1.object9"),
                use(cupOfSand, spoon, "panel4_mc.redcup.hitobj7", "use7"),
                take(cupOfSand, "panel4_mc.redcup.object18"),
                use("s20", doorHandle, "lampcup.hitobj5", "use5"),
                press("s20", "lampcup.handlefun1", "ph17"),
                take("s20", "lampcup.object10"),
                press(oilLamp, "panel8_mc.lamp1", "ph11"),
                take(oilLamp, "panel8_mc.object19"),
                pressInOrder("s22", "puz.puz.s", {8, 9, 6, 3, 2, 5}, "opencloth"),
                take("s21", "flowercup.object21"),
                press(bundle, "panel10_mc.cloth1", "ph12"),
                take(bundle, "panel10_mc.object22"),
                use(oilBottle, dryRag, "panel9_mc.lampbott.hitobj8", "use8"),
                take(oilBottle, "panel9_mc.lampbott.object20"),
                press("s25", "cupboard1.cupboardx1", "ph13"),
                press("s25", "cupboard1.cupboardx2", "ph14"),
                use("s28", oilyRag, "escapeway.hitobj9", "use9"),
                press("s28", "escapeway.lampcloth", won()),
            },
        .endDelay = 1000ms,
    };
}

}  // namespace doors::walkthroughs
