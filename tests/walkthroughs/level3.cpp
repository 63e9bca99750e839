/*
 * Plays room 3 to its end, and gives two moves that can be used on their own: turning a clock hand
 * and reading the lamp sequence. Both work on the clips as they stand, the first by geometry and
 * the second by timed looks while the lamps play. The local routines put them together into whole
 * puzzles, and the step list fits those between the ordinary pick-ups.
 */
#include "tests/walkthroughs/level3.h"

#include <cmath>
#include <numbers>

#include "rooms/framework/families.h"
#include "rooms/level3/level3.h"

namespace doors::walkthroughs {

using namespace rooms::level3;

// Drags from a point where the pointer really reaches the hand to one on the face 150 units from
// the clock's origin. There must be such a starting point, as value() is called without a check.
void turnHand(Player& player, const std::string& hand, double hour) {
    const Clip& clock = player.clip("clockpuzzle");
    // Twelve hours make a full circle, so an hour is pi / 6, or 30 degrees, clockwise from the
    // top. With y growing downwards, hour 4 is 120 degrees and gives about (130, 75), to the right
    // and below the centre.
    const double angle = hour * std::numbers::pi / 6;
    player.drag({player.game().stage().pointReaching(clock.child(hand)).value(),
                 clock.toStage(Point{std::sin(angle), -std::cos(angle)} * 150)});
}

// Plays the whole sequence through, which takes 11 x 1500 + 300 = 16800 ms of waiting. The pace
// must match the lamps, because each look is meant to find a single lamp on frame 3.
std::vector<int> watchLamps(Player& player) {
    constexpr int lamps = 11;
    player.tap("puzzlec4.puz.button1");
    std::vector<int> order;
    for (int shown = 0; shown < lamps; ++shown) {
        // The wait comes before the look, so the first lamp is read 1500 ms after the start key.
        player.wait(1500ms);
        for (int lamp = 1; lamp <= lamps; ++lamp) {
            if (player.clip(numbered("puzzlec4.puz.k", lamp)).frame() == 3) order.push_back(lamp);
        }
    }
    // Gives the last lamp time to finish before the caller begins to tap.
    player.wait(300ms);
    return order;
}

namespace {

void setClock(Player& player) {
    // Both hands take a position on the face, so 10 for the big one means where the 10 stands.
    turnHand(player, "bigneedle", 10);
    turnHand(player, "smallneedle", 4);
}

void repeatLamps(Player& player) {
    player.enterAfresh();
    // Pressed only while ph21 is not set, so that the step can be played again later.
    if (!player.flag("ph21")) player.tap("boxpuz.butpress");
    // The sequence is watched to its end before the first lamp is tapped, since the argument is
    // worked out first.
    player.tapEach("puzzlec4.puz.k", watchLamps(player));
}

}  // namespace

// Where object1 and object9 turn up differs from game to game, so each is listed at three places.
// A take is left out while the flag for its place, such as ph5 or ph14, is not set.
Walkthrough level3() {
    // A route may also start from a carried item: s12 opens from the photo's panel.
    return {
        .level = 3,
        .routes = {{"s11", "s10", "hita1"},
                   {"s12", photo, "panel4_mc.panelframe"},
                   {"s14", "s13", "hita4"},
                   {"s20", "s19", "chimney.candle1.fire1"},
                   {"s21", "s19", "chimney.candle2.fire2"},
                   {"s23", "s19", "chimney.candle3.fire3"},
                   {"s25", "s24", "hita2"},
                   {"s27", "s28", "hita3"}},
        .steps =
            {
                press("s1", "mframe1.mfr1", anyOf({"ph4", "ph5"})),
                press("s1", "mframe2.mfr2", anyOf({"ph6", "ph7"})),
                press("s1", "mframe3.mfr3", anyOf({"ph8", "ph9"})),
                unless(no("ph5"), take("s1", "mframe1.object1")),
                unless(no("ph7"), take("s1", "mframe2.object1")),
                unless(no("ph9"), take("s1", "mframe3.object1")),
                {"set the clock", "s4", "openclk", setClock},
                take("s4", "clock1.object2"),
                use("s3", crank, "cupboard1.dialcup.hitobj1", "use1"),
                take("s3", "cupboard1.dialcup.object3"),
                press(dialer, "panel1_mc.dialerph.dialer", anyOf({"ph10", "opendialer"})),
                turnDials("s11", "puzzlec3.z", {8, 6, 4, 2}, "opendialer"),
                take("s10", "bedpuz.object4"),
                swapTiles("s12", "swap.s", rooms::inOrder(12), "openswap"),
                press("s12", "swap.hit_s12", "n12"),
                press(photoPiece, "panel5_mc.butframe", "ph19"),
                take(photoPiece, "panel5_mc.object13"),
                use("s14", pushButton, "puzzlec4.puz.hitobj11", "use11"),
                {"repeat the lamps", "s14", "openbutton", repeatLamps},
                take("s13", "box.object5"),
                use("s16", scissors, "pillow.hitobj2", "use2"),
                take("s16", "pillow.object6"),
                use("s6", scissors, "photoframe.hitobj3", "use3"),
                take("s6", "photoframe.object7"),
                use("s18", paper, "chimney.chimneyglass.wood", "ph12"),
                use("s18", matches, "chimney.chimneyglass.hitobj5", "use5"),
                take("s18", "chimney.chimneyglass.object8"),
                use("s19", taper, "chimney.candle1.hitobj7", "use7"),
                use("s19", taper, "chimney.candle2.hitobj8", "use8"),
                use("s19", taper, "chimney.candle3.hitobj9", "use9"),
                unless(no("ph14"), take("s20", "chimney.candle1.object9")),
                unless(no("ph16"), take("s21", "chimney.candle2.object9")),
                unless(no("ph18"), take("s23", "candle3.object9")),
                use("s25", silverKey, "cupboard2.keyhole.hitobj6", "use6"),
                take("s25", "cupboard2.keyhole.object10"),
                press(pouch, "panel3_mc.keychain1", "ph11"),
                take(pouch, "panel3_mc.object11"),
                use("s27", doorKey, "door.hitobj10", "use10"),
                press("s28", "door.door1", won()),
            },
        .endDelay = 1000ms,
    };
}

}  // namespace doors::walkthroughs
