/*
 * Plays level 6 from a table. Routes say which tap leads from one place to another, and steps give
 * a place, the touches to make there and the condition that shows they worked. The player normally
 * takes the first step whose condition does not hold yet, so an item must be taken above the step
 * that uses it. Actions that the ready-made steps do not cover have small functions here, which
 * run as a step's action or as a route's preparation.
 */
#include "rooms/level6/level6.h"

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

using namespace rooms::level6;

namespace {

// Both parts belong to one visit, since coming back resets the widgets. Tile 1 must show frame 2,
// tile 2 frame 3 and tile 3 frame 1 before the dials are turned.
void mendPicture(Player& player) {
    player.enterAfresh();
    player.swapTiles("pzframe.z", {2, 3, 1});
    player.settle();
    // The round brackets make eight ones, for f1 to f8. Curly ones would make the two numbers 8
    // and 1.
    player.turnDials("pzframe.f", std::vector(8, 1));
}

void dragFaceToClock(Player& player) {
    // The list is worked out from left to right, so the bar turns to the icon's page before the
    // clock is looked up.
    player.drag({player.findIcon(clockFace), player.clip("clock").toStage({})});
}

void repeatTheKeys(Player& player) {
    player.enterAfresh();
    player.tap("puzzlev3.puz.r1");
    // One span of 1.5 s for each of the sixteen keys tapped below, and 0.3 s more, make 24.3 s.
    player.wait(16 * 1500ms + 300ms);
    player.tapEach("puzzlev3.puz.r", {3, 5, 8, 13, 16, 15, 6, 2, 7, 4, 9, 1, 11, 14, 10, 12});
}

// Runs whenever the route to z15 is taken. Without the check a later trip would look for an item
// that may have left the bar, and findIcon fails on that.
void standBinoculars(Player& player) {
    if (player.canTap("window_mc.window_mc1.hhit5")) player.use(binoculars, "window_mc.window_mc1.hhit5");
}

}  // namespace

// The route to z8 starts in the panel of codeBook, so that item must be held before the keys can
// be repeated.
Walkthrough level6() {
    return {
        .level = 6,
        .routes = {{"z4", "bg1", "clock.clock_hit"},
                   {"z8", codeBook, "panel6.book_hit"},
                   {"z12", "z11", "pzhiht4"},
                   {"z15", "z14", "window_mc.window_mc1.tr_hith1", standBinoculars},
                   {"z17", "z11", "pzhiht5"},
                   {"z20", "z21", "door_hit1"},
                   {"z22", "z3", "color_hit"}},
        .steps =
            {
                take("z1", "stobj1"),
                press(album, "panel1.album.dust_hit", "a1"),
                take(album, "panel1.album.stobj2"),
                press(sketch, "panel2.note.paper_hit", "a2"),
                {"mend the picture", "z2", "a3", mendPicture},
                press("z2", "pzframe.color_hit1", "a18"),
                turnDials("z22", "puzzlev2.c", {2, 4, 3}, "a4"),
                take("z3", "draw1_mc.stobj3"),
                {"drag the face to the clock", "bg1", "a5", dragFaceToClock},
                take("z4", "stobj4"),
                use("z5", deskKey, "hhit1", "b1"),
                take("z5", "draw1_mc1.stobj5"),
                take("z6", "stobj6"),
                take("z6", "stobj15"),
                press("z9", "drawmmc1.cubboard_hit", "a11"),
                take("z9", "drawmmc1.stobj9"),
                take("z9", "drawmmc1.stobj12"),
                press(tin, "panel4.tin.dust_hit1", "a14"),
                take(tin, "panel4.tin.stobj13"),
                press(carton, "panel5.carton.dust_hit2", "a15"),
                take(carton, "panel5.carton.stobj14"),
                press(tapeDispenser, "panel9.dispenser.tab_hit", "a16"),
                take(tapeDispenser, "panel9.dispenser.stobj17"),
                {"repeat the keys", "z8", "a7", repeatTheKeys},
                take(codeBook, "panel6.book_mc.stobj10"),
                press(packet, "panel7.packet.paper_hit1", "a8"),
                take(packet, "panel7.packet.photo1"),
                take(packet, "panel7.packet.photo2"),
                take(packet, "panel7.packet.photo3"),
                take(packet, "panel7.packet.photo4"),
                use(photos, binderClip, "panel8.hhit3", "b3"),
                press(photos, "panel8.photos.trhit2", "a9"),
                turnDials("z12", "puzzlev4.f", {2, 4, 5, 3}, "a10"),
                take("z11", "pzdraw1.stobj8"),
                use(redBox, redKey, "panel3.hhit2", "a6"),
                take(redBox, "panel3.box1.stobj7"),
                use("z14", crank, "window_mc.window_mc1.hhit4", "b4"),
                visit("z15", "a13"),
                turnDials("z17", "puzzlev5.n", {1, 8, 3, 1}, "a12"),
                take("z11", "pzdraw2.stobj11"),
                use("z19", powderBrush, "hhit6", "b6"),
                use("z19", tapeStrip, "mirror_mc.hhit7", "b7"),
                take("z19", "mirror_mc.stobj18"),
                use("z20", liftedPrint, "hhit8", "b8"),
                visit("z20", won()),
            },
        .endDelay = 1000ms,
    };
}

}  // namespace doors::walkthroughs
