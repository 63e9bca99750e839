/*
 * Describes as data how level 1 is won: the routes to three views, the steps in their order, and a
 * delay at the end. The steps build on each other, so their order matters: a holder is pressed
 * before the object in it is taken, and things are used once they have been collected. The last
 * step is the one that expects the room to be won.
 */
#include "rooms/level1/level1.h"

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

using namespace rooms::level1;

namespace {

// Makes one step out of many taps. The nine keys go in this order, after a backspace and before
// the enter button.
void typePassword(Player& player) {
    player.tap("backspace");
    player.tapEach("b", {14, 16, 28, 17, 19, 36, 44, 43, 42});
    player.tap("enter_btn");
}

}  // namespace

// The view s11 is reached through s7, by a clip of the same system that the cable is used on,
// while s9 and s10 are reached from s1. The dials on s9 may end in either of two states, so that
// step accepts both. The three books go in one by one, and s5 is then visited once more before its
// nine tiles are swapped.
Walkthrough level1() {
    return {
        .level = 1,
        .routes = {{"s9", "s1", "hit1s1"}, {"s10", "s1", "hit2s1"}, {"s11", "s7", "system.hits"}},
        .steps =
            {
                take("s2", "book1"),
                take("s2", "object2"),
                press("s2", "table1.lck_mc", "ph2"),
                take("s2", "table1.lck_mc.object7"),
                take("s8", "object3"),
                press("s8", "table.lock_mc", "ph1"),
                take("s8", "table.lock_mc.object6"),
                take("s3", "object4"),
                press("s4", "bed.pil_mc", "ph3"),
                take("s4", "bed.pil_mc.book2"),
                press(firstAidBox, "panel3_mc.first1", "ph12"),
                take(firstAidBox, "panel3_mc.object5"),
                press(bundle, "panel2_mc.roll", "ph10"),
                use(bundle, scissors, "panel2_mc.roll1", "ph11"),
                take(bundle, "panel2_mc.object14"),
                press(photo, "panel1_mc.fra", "ph8"),
                use(photo, cottonWad, "panel1_mc.poto", "ph9"),
                use("s7", powerCable, "system.comp1_mc", "ph6"),
                press("s7", "system.powr_mc", "ph7"),
                {"type the password", "s11", "ph15", typePassword},
                turnDials("s9", "sdoor_mc.s", {3, 2, 7, 6, 5, 1}, anyOf({"ph5", "ph25"})),
                take("s1", "rdoor_mc.object8"),
                press(giftBox, "panel4_mc.rbox", "ph13"),
                take(giftBox, "panel4_mc.object13"),
                use(ringCase, screwdriver, "panel5_mc.ringnum", "ph14"),
                take(ringCase, "panel5_mc.object12"),
                use("s10", ring, "rdoor_mc.rkey_mc.ring", "ph4"),
                take("s10", "rdoor_mc.rkey_mc.book3"),
                use("s5", books, "dr_mc.b1_mc", "ph16"),
                use("s5", books, "dr_mc.b2_mc", "ph17"),
                use("s5", books, "dr_mc.b3_mc", "ph18"),
                visit("s5", "ph19"),
                swapTiles("s5", "dr_mc.d", {3, 2, 1, 4, 9, 6, 5, 8, 7}, "ph20"),
                take("s5", "dr_mc.object10"),
                use("s6", doorKey, "kdr_mc.keyx_mc", "ph21"),
                press("s6", "kdr_mc.ky_mc", won()),
            },
        .endDelay = 1000ms,
    };
}

}  // namespace doors::walkthroughs
