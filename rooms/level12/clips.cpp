// The observatory's furniture, its display copies and the contents of its panels.
#include "rooms/framework/families.h"
#include "rooms/level12/level12.h"

namespace doors::rooms::level12 {

namespace {

// Frame 11 is the open chest, and the rest of the room relies on that number: the restores for
// use2 jump straight to it, and chestCopy shows its pictures there. Change the last step and those
// must change with it. The four letters, objects 4 to 7, can be taken only once the steps have
// ended.
Action chest() {
    return {atFrame(2, steps({.to = 11, .via = {3, 4, 5, 6}})), atFrame(11, forEach("object", 4, 7, offer))};
}

Action doorKeypad() {
    // maxDigits equals the length of the code, so a longer code needs a higher limit as well.
    const Keypad pad{.keys = "s",
                     .lowestDigit = 1,
                     .display = "letter_txt",
                     .clearKey = "clr",
                     .code = "7319",
                     .maxDigits = 4,
                     .triesWhenFull = true};
    // The gate nij is set by opening the envelope. On solving, hu comes before the move to s14,
    // because the restores of that view read it.
    return atFrame(1, keypad(pad, {.gate = "nij", .onSolved = {set("hu"), freefun(2), goTo("s14")}}));
}

// The frames are not in playing order. Frame 1 is the lid, a press leads to frame 3 with the
// dials, and the solved dials send the box back to frame 2, where the key is offered. Restoring
// the gear on frame 3 covers a gear that was used while the box still showed its lid.
Action clockwork() {
    return {
        atFrame(1, onPress("nj", frame(3))),
        atFrame(3, {targetUntil("hitobj7", "use7"), restore("gu.gear1", 2, "use7")}),
        atFrame(2, {set("ccb"), offer("object11"), restore("nbx.gr1", 2, "ghf")}),
    };
}

/// The box's icon turns over like the box itself, and then takes the gear too.
Action clockworkIcon() {
    // The flag hjl set here is one of the two conditions under which closing the panel resets the
    // dials.
    return {atFrame(1, onPress("nj", frame(3))),
            atFrame(3, {set("hjl"), target("hitobj7"), restore("gear", 2, "use7")})};
}

/// A bare axle takes no presses: it would start the dials without the gear.
Action gearButton() {
    // Frame 2 has to switch touches on again because frame 1 switched them off. Frame 3 shows the
    // press for 300 ms and then returns to frame 2, ready for the next one.
    return {
        atFrame(1, touchable(false)),
        atFrame(2, {touchable(true), onPress("ob", frame(3))}),
        atFrame(3, after(300ms, frame(2))),
    };
}

/// Furniture at the edge of another's close-up: it follows the flags, and is out of reach.
Action nearby(const Action& restore) {
    return {touchable(false), restore};
}

}  // namespace

// The row of five l clips depends on no flag. The three parts open on opn, sw and njk1, which the
// star board, the dial lock and the token puzzle set when solved.
Action restoreCabinet() {
    return {deal("lkj.ccv.l", {3, 6, 5, 4, 2}), restore("wpn", 2, "opn"), restore("drcl", 2, "sw"),
            restore("lkj", 2, "njk1")};
}

Action restoreLetterSlots() {
    return {restore("h", 2, "use3"), restore("e", 2, "use4"), restore("l", 2, "use5"), restore("o", 2, "use6")};
}

Action restoreLetterFrame() {
    return {restoreLetterSlots(), restore("", 2, allSet("use", 3, 6))};
}

// Key and code may come in either order, so each has its own restore. Frame 6 is where turningKey
// ends its steps.
Action restoreDoorLock() {
    return {restore("sec.key", 6, "use8"), restore("sec", 2, "hu")};
}

// The door opens on use8 and hu together. If the code came first, turningKey goes to s14 at the
// end of its turn; if the key came first, the keypad makes that move.
Classes classes() {
    return {
        {"drawer", atFrame(2, offer("object1"))},
        {"starBoard", {atFrame(1, lightTracedStars()), atFrame(2, offer("object3"))}},
        {"compartment", atFrame(2, forEach("object", 9, 10, offer))},
        {"wallSwitch", atFrame(2, onPress("bton", {set("swwon"), frame("bton", 2), goTo("s3")}))},
        {"chest", chest()},
        {"letterFrame", atFrame(2, offer("object8"))},
        {"turningKey", stepsTo(6, when({"use8", "hu"}, goTo("s14")))},
        {"exitDoor", atFrame(2, win())},

        // Puzzles
        {"drr", dialLock({.answer = {1, 2, 3, 4}}, usualLock("dhk", {set("sw"), goTo("s6")}))},
        {"drag", starTracing()},
        {"clrpzy", tokenPuzzle()},
        {"run", timingDials()},
        {"doorKeypad", doorKeypad()},

        // Panel contents
        {"tokenNote", opensOn(1, "", "mbv")},
        {"dialNote", opensOn(1, "", "ree")},
        {"envelope", opensOn(1, "", "nij")},
        {"clockworkBox", clockwork()},
        {"clockworkIcon", clockworkIcon()},
        {"gearButton", gearButton()},

        // Display copies
        {"chestCopy", atFrame(11, forEach("object", 4, 7, pictureOf))},
        {"cabinetNearby", nearby(in("cabinet", restoreCabinet()))},
        {"lampNearby", nearby({restore("lamp", 2, "swwon"), restore("switch", 2, "use1")})},
        {"chestNearby", nearby(restore("chest", 11, "use2"))},
        {"letterFrameNearby", nearby(in("letters", restoreLetterFrame()))},
        {"doorNearby", nearby(in("door", restoreDoorLock()))},
        {"envelopeNearby", nearby(pictureOf("object13"))},
    };
}

}  // namespace doors::rooms::level12
