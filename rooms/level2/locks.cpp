// The four puzzles, and the front door that they lead to.
#include "rooms/framework/families.h"
#include "rooms/level2/level2.h"

namespace doors::rooms::level2 {

namespace {

Keypad keys(const std::string& code, int maxDigits, const std::string& acceptedFlag) {
    // Both keypads name their parts alike, so just the code, the limit and the flag differ. The
    // limit may exceed the code's length: the safe takes up to 5 digits for a code of 4.
    return {.display = "num_text",
            .clearKey = "clear_mc",
            .enterKey = "enter_btn",
            .acceptedFlag = acceptedFlag,
            .code = code,
            .maxDigits = maxDigits};
}

}  // namespace

// The snapshot shows the dial set to 1 7 3.
Action yellowBoxDial() {
    // The answer holds positions counted from 1, each one above the digit shown: 1 7 3 becomes 2 8
    // 4. ph33 is set before the move to s3, whose restore reads it to show the box open.
    return dialLock({.dials = "n", .answer = {2, 8, 4}, .arrows = {{"pv1", "pv6"}, {"pv2", "pv5"}, {"pv3", "pv4"}}},
                    {.gate = "h14", .testAfter = 100ms, .onSolved = {useUp(snapshot), set("ph33"), goTo("s3")}});
}

// Its code shows on the hot cup.
Action safeKeypad() {
    // ph9 has to be set before the move to s5, because the wardrobe there reads it to choose
    // between the locked safe and the open one.
    return keypad(keys("3917", 5, "ph8"), {.armAfter = 10ms,
                                           .gate = "ph6",
                                           .interstitial = Interstitial::afterActions,
                                           .onSolved = {set("ph9"), useUp(cup), goTo("s5")}});
}

Action powerSwitches() {
    const Action announce{moveTo("text2", {69.9, -72.15}), after(3000ms, hide("text2"))};
    // Each row lists the lights that one switch flips. A second press undoes the first and the
    // order does not matter: from three dark lights, the first switch and the third together light
    // all of them. Solving sets ph34, which also disarms the switches.
    return lightSwitches({.lightCount = 3, .toggles = {{1}, {1, 2}, {2, 3}}},
                         {.armAfter = 10ms,
                          .armedWhile = no("ph34"),
                          .testAfter = 100ms,
                          .interstitial = Interstitial::afterActions,
                          .onSolved = {announce, set("ph34"), set("lav")}});
}

// The book gives the first three digits, and the card on the cloth the last three.
Action doorKeypad() {
    const Action askForKey = setText("num_text", "Key");
    // Clearing ph34 keeps the red lamp dark later too, since frontDoor() lights it again whenever
    // that flag is set.
    const Action greenLight{frame("/finaldr.green", 2), frame("/finaldr.red", 1), clear("ph34"), set("ph36")};
    return when("ph36", askForKey,
                keypad(keys("358146", 6, "ph40"), {.armAfter = 10ms,
                                                   .gate = {"ph22", "ph35"},
                                                   .interstitial = Interstitial::afterActions,
                                                   .onSolved = {askForKey, greenLight, useUp(cloth), useUp(book)}}));
}

Action frontDoor(Seen seen, const Condition& lockNeeds) {
    const bool clears = seen == Seen::closeUp;
    const Action lock =
        accept({.part = "hitlc1", .item = redKey, .needs = lockNeeds, .then = frame(2), .clearsHighlights = clears});
    const Action tape = accept({.part = "tape1", .item = craftKnife, .then = frame(6), .clearsHighlights = clears});
    // The card that frame 7 offers as object19 has to be taken first, hence n19, and the keypad
    // solved, hence ph36.
    const Action keyhole = accept({.part = "kyh",
                                   .item = greenKey,
                                   .needs = {"n19", "ph36"},
                                   .then = frame(8),
                                   .clearsHighlights = clears,
                                   .clearsHeldFlag = false});
    // The door rests at 1, 5, 7 and 9, and frames 2, 6 and 8 carry it to the next rest and record
    // it. At 5 and 7 the flag is tested first, so a door restored to 5 skips the steps already
    // done.
    return {
        restore("red", 2, "ph34"),
        atFrame(1, lock),
        atFrame(2, steps({.to = 5, .sets = "ph31"})),
        atFrame(5, when("ph32", frame(7), tape)),
        atFrame(6, steps({.to = 7, .sets = "ph32"})),
        atFrame(7, when("ph37", frame(9), {offer("object19"), keyhole})),
        atFrame(8, steps({.to = 9, .sets = "ph37"})),
        atFrame(9, link("kev7", "endpage")),
    };
}

}  // namespace doors::rooms::level2
