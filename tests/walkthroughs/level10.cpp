/*
 * Plays room 10 from its first pick-ups to the won() condition, as a table of routes into the
 * close-up views and a list of steps. The steps depend on their order, since what is gathered in
 * one view is used up in another. The picture board alone has a routine of its own: it works from
 * what the player holds and from the room's flags, so it does not depend on which places are
 * already filled.
 */
#include "rooms/level10/level10.h"

#include "rooms/framework/families.h"
#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

using namespace rooms::level10;

namespace {

/// Puts each piece still held into the first empty place.
void fillBoard(Player& player) {
    // The place is kept from piece to piece and only grows, so places found filled are not looked
    // at again.
    int place = 1;
    for (int piece = firstPiece; piece <= lastPiece; ++piece) {
        // Pieces that are not held are passed over, so the board may be partly filled when this
        // starts.
        if (!player.holds(piece)) continue;
        while (player.flag(numbered("use", place))) ++place;
        // With use1 and use2 set, the first held piece goes to d.hitobj3; once use3 is set too,
        // the next goes to d.hitobj4. The search has no upper limit, so there must be an empty
        // place for every piece held.
        player.use(piece, numbered("d.hitobj", place));
    }
}

}  // namespace

// The pieces must be gathered before the board is filled, and the board filled before its sixteen
// tiles are swapped into the order 17 down to 2. That later swap is why fillBoard may ignore which
// piece lands where.
Walkthrough level10() {
    // The first press on the casket is finished by clr or by clrp standing on frame 3. The
    // casket's dials end with clr as well, so a solved casket counts as opened.
    return {
        .level = 10,
        .routes = {{"s3", "s2", "hita1"},
                   {"s32", "s12", "hita2"},
                   {"s17", "s16", "hita4"},
                   {"s22", "s21", "hita24"},
                   {"s24", "s23", "hita25"},
                   {"s27", "s26", "hita26"},
                   {"s29", "s28", "hita27"},
                   {"s30", "s31", "hita28"}},
        .steps =
            {
                take("s1", "object6"),
                take("s6", "object16"),
                take("s7", "object5"),
                take("s8", "object14"),
                take("s10", "object15"),
                take("s23", "object7"),
                press("s5", "hand", "bhg"),
                take("s5", "hand.object10"),
                take("s5", "hand.object12"),
                take("s5", "hand.object18"),
                press("s9", "plo", "hf"),
                take("s9", "plo.object8"),
                take("s9", "plo.object9"),
                take("s9", "plo.object11"),
                take("s9", "plo.object13"),
                press("s11", "jarfl", "kgl"),
                take("s11", "jarfl.object2"),
                take("s11", "jarfl.object3"),
                take("s11", "jarfl.object17"),
                turnDials("s3", "s", {3, 9, 2, 5}, "dr1"),
                take("s2", "fla.object4"),
                take("s2", "fla.object27"),
                swapTiles("s17", "s", {1, 1, 1, 4, 4, 4, 3, 3, 3, 2, 2, 2}, "sml", rooms::rings(1, 12)),
                take("s16", "dra.object1"),
                take("s16", "dra.object21"),
                press(casket, "panel1_mc.clrp.hita23", anyOf({"clr", rooms::showsFrame("panel1_mc.clrp", 3)})),
                turnDials(casket, "panel1_mc.clrp.s", {6, 3, 7, 4}, "clr"),
                take(casket, "panel1_mc.clrp.object22"),
                {"fill the picture board", "s32", "jiv", fillBoard},
                swapTiles("s32", "d.a1.s", {17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, "fm"),
                take("s12", "n.object19"),
                take("s12", "n.object20"),
                use("s14", bulb, "hitobj17", "use17"),
                use("s20", knob, "hitobj18", "use18"),
                use("s20", letterTiles, "hitobj19", "use19"),
                use("s20", letterTiles, "hitobj20", "use20"),
                use("s20", letterTiles, "hitobj21", "use21"),
                use("s20", letterTiles, "hitobj22", "use22"),
                turnDials("s22", "s", {6, 5, 8, 9}, "np"),
                take("s21", "npz.object23"),
                press(card, "panel2_mc.btr.nid", "mg"),
                turnDials("s24", "s", {8, 5, 18, 15}, "sodabut"),
                take("s23", "butty.object24"),
                use("s25", cloth, "hitobj23", "use23"),
                turnDials("s27", "s", {4, 1, 2, 3}, "smg"),
                take("s26", "kj.object25"),
                press(patternSheet, "panel3_mc.sheet.drr", "mm"),
                swapTiles("s29", "s", {7, 1, 16, 5, 6, 15, 9, 12, 3, 4, 10, 13, 11, 14, 2, 8}, "black",
                          rooms::rings(2, 8, true)),
                take("s28", "blk.object26"),
                use("s30", doorKey, "hitobj24", "usepl"),
                visit("s30", won()),
            },
        .endDelay = 600ms,
    };
}

}  // namespace doors::walkthroughs
