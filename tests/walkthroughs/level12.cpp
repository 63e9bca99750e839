/*
 * Plays room 12 to its end, and supplies the moves for its drag, token and dial puzzles. Those in
 * the observatory namespace can be called from elsewhere, one stroke or one dial at a time, while
 * the walkthrough wraps them into whole steps. They act on the live clips through the player, so
 * the right view or panel must be open before they are called.
 */
#include "tests/walkthroughs/level12.h"

#include "rooms/level12/level12.h"

namespace doors::walkthroughs {

using namespace rooms::level12;

namespace observatory {

// The path starts at the ball's present centre, so a stroke works wherever the last one left it.
// For stars 1, 9, 13, 11 the drag has five points: the ball, then the four stars.
void trace(Player& player, const std::vector<int>& stars) {
    std::vector<Point> path{player.clip("drag.ball").box().centre()};
    for (const int star : stars) path.push_back(player.clip(numbered("drag.s", star)).box().centre());
    player.drag(path);
}

// The second and third sets differ only in their last star, 11 or 14, yet each is a separate
// stroke.
void traceAllSets(Player& player) {
    trace(player, {1, 2, 3, 4});
    trace(player, {1, 9, 13, 11});
    trace(player, {1, 9, 13, 14});
    trace(player, {1, 9, 7, 6});
}

// The moves are a fixed list that fits one arrangement only, so res is tapped before anything
// else. A tap on l3, l5 or l1 chooses what the arrows after it move, and the arrows are the clips
// s1 to s4 in the enum's order.
void bringRedTokenAcross(Player& player) {
    enum Arrow { left = 1, up, right, down };
    player.tap("clrpzy.res");
    player.tap("clrpzy.l3");
    player.tapEach("clrpzy.s", {down});
    player.tap("clrpzy.l5");
    player.tapEach("clrpzy.s", {left, left, up});
    player.tap("clrpzy.l1");
    player.tapEach("clrpzy.s", {right, right, right, right});
}

void catchDial(Player& player, int dial, int frame) {
    const std::string path = numbered("panel2_mc.box.gu.s", dial);
    // The tap comes first because the loop below watches a dial that runs. It also ends when the
    // dial is not playing, so a standing dial cannot hold it up for ever, and the short wait keeps
    // the wanted frame from slipping by between two looks.
    player.tap(path);
    while (player.clip(path).playing() && player.clip(path).frame() != frame) player.wait(20ms);
    player.tap("panel2_mc.box.gu.gear1");
}

}  // namespace observatory

namespace {

void stopTheDials(Player& player) {
    // With the first dial picked, the gear sets all running that do not stand on their marks.
    player.tap("panel2_mc.box.gu.s1");
    player.tap("panel2_mc.box.gu.gear1");
    int dial = 0;
    // The frames belong to dials 1 to 4 in this order, as dial is raised before each call: dial 1
    // is caught at 104 and dial 4 at 4.
    for (const int frame : {104, 75, 165, 4}) observatory::catchDial(player, ++dial, frame);
}

void typeCode(Player& player) {
    // Cleared first, so that digits entered earlier do not stand in front of 7, 3, 1, 9.
    player.tap("kky.clr");
    player.tapEach("kky.s", {7, 3, 1, 9});
}

}  // namespace

Walkthrough level12() {
    // Either sign will do: the box standing on frame 3, or the flag ccb.
    const Condition dialsShown = anyOf({rooms::showsFrame("panel2_mc.box", 3), "ccb"});
    // Three close-ups, s2, s7 and s11, open from s6, and after each is solved the steps go back
    // there for what lies under drcl, wpn and lkj. The gear must be used on the clockwork box
    // before the dials are stopped, because catchDial presses gear1.
    return {
        .level = 12,
        .routes = {{"s2", "s6", "hita3"},
                   {"s4", "s3", "hita1"},
                   {"s7", "s6", "hita2"},
                   {"s10", "s9", "hita4"},
                   {"s11", "s6", "hita7"},
                   {"s16", "s14", "hita14"}},
        .steps =
            {
                visit("s1", "dhk"),
                turnDials("s2", "drr.s", {1, 2, 3, 4}, "sw"),
                take("s6", "bro.drcl.object1"),
                use("s4", pushButton, "hitobj1", "use1"),
                press("s4", "swit.bton", "swwon"),
                {"trace the stars", "s7", "opn", observatory::traceAllSets},
                take("s6", "bro.wpn.object3"),
                use("s8", coin, "hitobj2", "use2"),
                take("s8", "bx.object4"),
                take("s8", "bx.object5"),
                take("s8", "bx.object6"),
                take("s8", "bx.object7"),
                use("s10", letters, "hitobj3", "use3"),
                use("s10", letters, "hitobj4", "use4"),
                use("s10", letters, "hitobj5", "use5"),
                use("s10", letters, "hitobj6", "use6"),
                take("s9", "r1.object8"),
                press(tokenNote, "panel1_mc.cll1", "mbv"),
                {"move the tokens", "s11", "njk1", observatory::bringRedTokenAcross},
                take("s6", "bro.lkj.object9"),
                take("s6", "bro.lkj.object10"),
                press(dialNote, "panel3_mc.mq", anyOf({"ree", "ghf"})),
                take("s12", "object12"),
                press(clockworkBox, "panel2_mc.box.nj", dialsShown),
                use(clockworkBox, gear, "panel2_mc.box.hitobj7", "use7"),
                {"stop the dials", clockworkBox, "ghf", stopTheDials},
                take(clockworkBox, "panel2_mc.box.object11"),
                take("s17", "object13"),
                press(envelope, "panel4_mc.bcl", "nij"),
                {"type the code", "s16", "hu", typeCode},
                use("s16", doorKey, "hitobj8", won()),
            },
        .endDelay = 600ms,
    };
}

}  // namespace doors::walkthroughs
