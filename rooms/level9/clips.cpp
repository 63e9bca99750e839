// The nursery's containers, devices and locks, their display copies and the contents of its panels.
#include "rooms/framework/families.h"
#include "rooms/level9/level9.h"

namespace doors::rooms::level9 {

namespace {

/// Frame 2 is open: it sets the flag and offers the pick-up.
Action standsOpen(const std::string& flag, const std::string& pickUp) {
    // Since the frame carries both, a use pair only has to send the clip there, as the hammer does
    // with lockglass_mc.
    return atFrame(2, {set(flag), offer(pickUp)});
}

/// Plays from one frame to another, and leaves the player free meanwhile.
Action playFreely(int firstFrame, int lastFrame) {
    // The jump comes first, because the play runs on from the current frame. Callers start one
    // past the stop that they leave: a press on part2_mc jumps from 32 to 33 and plays to 53.
    return {frame(firstFrame), play({.to = lastFrame, .guard = Guard::none})};
}

/// Rests for a step, then plays from frame 2 to that one. Back stays hidden throughout.
Action playAfterAStep(int lastFrame) {
    return steps({.to = 2, .then = play({.to = lastFrame})});
}

// A press plays 2 to 15 and arms the disc's target, the disc's use pair plays 16 to 32, and a
// press on part2_mc plays 33 to 53. There p15 opens the gate of the letter dials, alpz.
Action computerCase() {
    return {
        atFrame(1, onPress("cpuhit1", playFreely(2, trayOut))),
        atFrame(trayOut, {set("p13"), target("hits11")}),
        atFrame(discIn, {set("p14"), onPress("part2_mc", playFreely(discIn + 1, pigOut))}),
        atFrame(pigOut, set("p15")),
    };
}

// A press on hitg1 works only under p18, once the plug is in. The clip then goes to 2 and steps to
// 3, where the fuse's target hits12 is armed. The fuse sends it to 4, and frame 5 starts the
// monitor, a clip of the view and not of the switch, hence the leading slash.
Action screenSwitch() {
    const Action cllfn{in("/monitor_mc", playFreely(2, monitorEnd)), interAdFun()};
    return {
        atFrame(1, onPress("hitg1", when("p18", frame(2)))),
        atFrame(2, steps({.to = 3, .guard = Guard::none})),
        atFrame(3, {set("p17"), target("hits12")}),
        atFrame(4, steps({.to = 5})),
        atFrame(5, {set("p16"), cllfn}),
    };
}

// Frame 2 is reached by the coin and by the restore in coinpg alike, and p23 tells them apart. It
// is set at the end of the drop, so a return puts the inner clip on 35 at once instead of dropping
// the key again.
Action coinBox() {
    return {
        atFrame(1, target("hits10")),
        atFrame(2, in("coinbox1_mc", when("p23", frame(coinDropEnd), playAfterAStep(coinDropEnd)))),
    };
}

Action robotPanel() {
    return {
        atFrame(1, target("hits9")),
        atFrame(2, steps({.to = 4, .guard = Guard::none})),
        atFrame(4, {set("p21"), offer("thing11")}),
    };
}

}  // namespace

// The flags add up, so the furthest one decides: with p13 and p14 set, but not p15, the case goes
// to 32. Keep the rows in the order of the stops.
Action restoreCase(const std::string& path) {
    return restore(path, {{trayOut, "p13"}, {discIn, "p14"}, {pigOut, "p15"}});
}

// p17 comes before p16: the cover is up on frame 3, and the fuse is in on 5.
Action restoreSwitch(const std::string& path) {
    return restore(path, {{3, "p17"}, {5, "p16"}});
}

Classes classes() {
    return {
        // Where the stars hide
        {"floorTile", container("flrhit", "open1", "star1")},
        {"lamp", standsOpen("open2", "star2")},
        {"clock", container("watchhit", "open3", "star3")},
        {"stool", container("hita2", "open4", "star4")},
        {"mat", container("flr1hit", "open5", "star5")},

        // The window wall
        {"glassCase", standsOpen("p1", "thing4")},
        {"glassPieces", atFrame(2, in("glass1_mc", playFreely(2, 6)))},
        {"padlockedBox", {atFrame(1, target("hits7")), standsOpen("p10", "thing6")}},
        {"mirror", {atFrame(1, target("hits8")), atFrame(2, in("mirror2_mc", playAfterAStep(mirrorEnd)))}},
        {"mirrorWinding", atFrame(mirrorEnd, set("p9"))},
        {"coinBox", coinBox()},
        {"coinDrop", atFrame(coinDropEnd, {set("p23"), offer("thing12")})},
        {"blueBox", standsOpen("p8", "thing8")},

        // The door wall
        {"socket", atFrame(2, set("p18"))},
        {"screenSwitch", screenSwitch()},
        {"monitor", atFrame(monitorEnd, set("p19"))},
        {"computerCase", computerCase()},
        {"colourBox", {atFrame(1, link("hita1", "color1pg")), atFrame(2, {offer("thing2"), offer("thing3")})}},
        {"drawer", {atFrame(1, link("hita3", "numpg")), atFrame(2, offer("thing10"))}},
        {"exitDoor", atFrame(2, win())},

        // Red, yellow, blue as in the picture over the lamp; PIG; and 386
        {"ddrw1", dialLock({.answer = {3, 3, 3}}, usualLock({}, {set("box"), goTo("colorpg")}))},
        {"alpz", dialLock({.answer = {16, 9, 7}}, usualLock("p15", {set("box1"), goTo("pg1")}))},
        {"nmpz", dialLock({.answer = {4, 9, 7}}, usualLock({}, {set("box2"), goTo("door1pg")}))},

        // Panel contents
        {"starBoxPanel", forEach("hits", 2, 6, target)},
        {"starBox", atFrame(2, offer("thing5"))},
        {"pencilCasePanel", container("hitr", "p12", "thing7")},
        {"robotPanel", robotPanel()},

        // Display copies
        {"lampCopy", restore("", 2, "open2", {"star2"})},
        {"clockCopy", restore("", 2, "open3", {"star3"})},
        {"stoolCopy", restore("", 2, "open4", {"star4"})},
        {"glassCaseCopy", restore("", 2, "p1", {"thing4"})},
        {"padlockedBoxCopy", restore("", 2, "p10", {"thing6"})},
        {"blueBoxCopy", restore("", 2, "p8", {"thing8"})},
        {"coinBoxCopy", restore("", 2, "p23", {"thing12"})},
        {"mirrorCopy", restore("", 2, "p9")},
        {"socketCopy", restore("", 2, "p18")},
        {"switchCopy", restoreSwitch("")},
        {"computerCaseCopy", restoreCase("")},
        {"poweredPicture", restore("", 2, "p19")},
        {"colourBoxCopy", restore("", 2, "box", {"thing2", "thing3"})},
        {"drawerCopy", {pictureOf("thing9"), restore("", 2, "box2", {"thing10"})}},
    };
}

}  // namespace doors::rooms::level9
