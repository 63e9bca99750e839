/*
 * Plays room 5 to its end, with routines for its wheel, its paper and the screws in s20. The wheel
 * and tile routines watch the room as they go and stop early once it is solved, while the paper is
 * rubbed in one long stroke of fixed shape. The step list gathers the balls before the wheel and
 * finishes the screws before the way out.
 */
#include "rooms/level5/level5.h"

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

using namespace rooms::level5;

namespace {

/// Fills the two channels that face the buttons, turns the wheel, and fills the other two.
void fillWheel(Player& player) {
    // Starts from the state the view has on entry, as the presses below follow a fixed count.
    player.enterAfresh();
    // Two rounds of six presses, three on each button, make 12 presses for four channels.
    for (int turns = 0; turns < 2; ++turns) {
        for (const int button : {1, 1, 1, 2, 2, 2}) {
            // Balls still held are loaded before the press, which otherwise might have nothing to
            // send. When none are held, the buttons are pressed all the same.
            if (player.holds(balls)) player.use(balls, "hitobj9");
            if (!player.canTap("roundframe.round")) return;
            player.tap(numbered("roundframe.bt", button));
        }
        // Asked again here because the sixth press may have ended the puzzle, and then the wheel
        // must not be turned.
        if (!player.canTap("roundframe.round")) return;
        player.tap("roundframe.round");
        // The turn has to come to rest before the next press, so that the other two channels face
        // the buttons.
        player.settle();
    }
}

void rubPaper(Player& player) {
    player.tapAt({5, 360});  // beside the paper, which ends a stroke that is under way
    // The pen's origin on the stage, read only after the tap above, since a stroke under way could
    // have moved it.
    const Point pen = player.clip("panel10_mc.whitepaper.pen").toStage({});
    std::vector<Point> zigzag{pen};
    // The points run from 144 left of the pen to 95 x 3 - 144 = 141 right of it, in steps of 3.
    // Even moves go to 180 above the pen and odd ones to 20 above, so neighbouring points make
    // strokes 160 high.
    for (int move = 0; move < 96; ++move) zigzag.push_back(pen + Point{move * 3.0 - 144, move % 2 ? -20.0 : -180.0});
    player.drag(zigzag);
}

// The target's number serves three times: for 4 it picks the screw through screwOn(4), the clip
// hitobj4 and the flag use4.
Step unscrew(int target) {
    return use("s20", screwdriver, numbered("conditioner.conditioner1." + screwOn(target) + ".hitobj", target),
               numbered("use", target));
}

}  // namespace

// The eight pieces from the string of balls are taken well before the wheel is filled. Near the
// end, the press on escapeway is finished by the view changing to s20 and not by a flag, because
// the last press is made there.
Walkthrough level5() {
    return {
        .level = 5,
        .routes = {{"s23", "s1", "hita1"},
                   {"s4", "s3", "hita2"},
                   {"s10", "s9", "hita3"},
                   {"s8", "s7", "photoframe.photoframe2"}},
        .steps =
            {
                take("s1", "object1"),
                press(slipper, "panel1_mc.chappel1", "ph2"),
                pressInOrder("s4", "colorpuz.s", {1, 2, 3, 4}, "openbag"),
                take("s3", "bluebag.object7"),
                press(washBag, "panel3_mc.bags", "ph3"),
                press(washBag, "panel3_mc.bags1", "ph5"),
                take(washBag, "panel3_mc.object8"),
                press(redPouch, "panel4_mc.redbag1", "ph6"),
                take(redPouch, "panel4_mc.object9"),
                press(stringOfBalls, "panel5_mc.chainballs", "ph7"),
                take(stringOfBalls, "panel5_mc.object16"),
                take(stringOfBalls, "panel5_mc.object17"),
                take(stringOfBalls, "panel5_mc.object18"),
                take(stringOfBalls, "panel5_mc.object19"),
                take(stringOfBalls, "panel5_mc.object20"),
                take(stringOfBalls, "panel5_mc.object21"),
                take(stringOfBalls, "panel5_mc.object22"),
                take(stringOfBalls, "panel5_mc.object23"),
                take("s9", "object2"),
                use("s11", trowel, "pots.hitobj1", "use1"),
                take("s11", "pots.object4"),
                use("s12", cupboardKey, "cupboard.hitobj2", "use2"),
                press("s12", "cupboard.handle", "ph1"),
                take("s12", "cupboard.object5"),
                take("s13", "object3"),
                use(bluntPencil, sharpener, "panel2_mc.pencil.hitobj3", "use3"),
                take(bluntPencil, "panel2_mc.pencil.object6"),
                press("s7", "photoframe.photoframe1", "ph13"),
                {"fill the wheel", "s8", "openball", fillWheel},
                take("s7", "photoframe.roja.object14"),
                press(framedRose, "panel9_mc.roseframe1", "ph15"),
                take(framedRose, "panel9_mc.object15"),
                use(paper, sharpPencil, "panel10_mc.whitepaper.hitobj8", "use8"),
                {"rub the paper", paper, "ph24", rubPaper},
                {"press the tiles", "s10", "openclick",
                 [](Player& player) {
                     // The flag is looked at before each tap, so no further tile is pressed once
                     // the puzzle is open.
                     for (int tile = 1; tile <= 5 && !player.flag("openclick"); ++tile) {
                         player.tap(numbered("clickpuz.s", tile));
                         // Gives a tile time to act, so that the flag is up to date at the next
                         // look.
                         player.wait(300ms);
                     }
                 }},
                take("s9", "s1.object10"),
                press(cymbals, "panel6_mc.symballs", "ph8"),
                take(cymbals, "panel6_mc.object11"),
                press(note, "panel7_mc.clues", "ph9"),
                turnDials("s23", "puzzlee1.z", {6, 8, 9, 7}, "opennumber"),
                take("s1", "beddraw.object12"),
                press(box, "panel8_mc.box1", "ph10"),
                take(box, "panel8_mc.object13"),
                unscrew(4),
                unscrew(5),
                unscrew(6),
                unscrew(7),
                press("bg1", "hit8", "ph11"),  // only after a hasty Back from the last screw
                press("bg1", "conditioner.escapewa", "ph12"),
                press("bg1", "conditioner.escapeway", rooms::inView("s20")),
                press("s20", "conditioner.bigway", won()),
            },
        .endDelay = 1000ms,
    };
}

}  // namespace doors::walkthroughs
