// The observatory's profile, flags, views and items.
#include "rooms/level12/level12.h"

namespace doors::rooms::level12 {

namespace {

// A row with a range stands for one flag per number: use3..6 is use3, use4, use5 and use6, which
// allSet("use", 3, 6) tests together. The flags for items picked up are not listed; plan() names
// their prefix, v.
std::vector<FlagRow> flags() {
    return {
        {"dhk", "the mobile has been seen"},
        {"sw", "the cabinet's drawer is open"},
        {"use1", "the push-button is in the switch"},
        {"swwon", "the lamp is on"},
        {"kl1..16", "a star of a set has been touched"},
        {"lk1..4", "a set of stars has been traced"},
        {"opn", "the star board is open"},
        {"use2", "the coin has opened the chest"},
        {"use3..6", "the letter H, E, L, O is in its slot"},
        {"mbv", "the token note has been read"},
        {"njk1", "the cabinet's compartment is open"},
        {"ree", "the dial note has been read"},
        {"hjl", "the clockwork box's icon has shown its dials"},
        {"use7", "the gear is on its axle"},
        {"lw", "the first timing dial has been picked"},
        {"lw1..2", "the second, the third has"},
        {"ghf", "the timing dials are solved"},
        {"ccb", "the clockwork box is open"},
        {"nij", "the envelope has been opened"},
        {"hu", "the keypad has accepted the code"},
        {"use8", "the key is in the door"},
        {"frr1..3", "a puzzle has used up the token note, the dial note, the envelope"},
        {"fr1..2", "closing its panel has used up the clockwork box, the dial note"},
    };
}

// These clips repeat the furniture of the close-ups under other names, such as cnbx here and bx in
// s8. Both must react to the same flag and frame, or the chest would look open in one view and
// shut in the other. The clockwork box disappears with v12, the flag of item 12.
MainView mainView() {
    return {
        .label = "bg1",
        .hotspots = {"s1", "s3", "s6", "s8", "s9", "s14", "s12", "s17"},
        .restore = {in("bro1", restoreCabinet()), restore("swi", 2, "use1"), restore("lht", 2, "swwon"),
                    restore("cnbx", 11, "use2"), in("pfrm", restoreLetterFrame()), hideWhen("pbxz", "v12"),
                    pictureOf("object13")},
    };
}

// A link to a puzzle lasts until the flag its solution sets: hita2 until opn, hita3 until sw,
// hita7 until njk1. Targets for items work the same way with the use flags. In s10 the four
// targets 3 to 6 go one by one, as each letter is placed. The door in s14 needs use8 and hu
// together before it moves to frame 2.
std::vector<CloseUp> closeUps() {
    return {
        {"s1", "bg1", set("dhk")},
        {"s2", "bg1"},  // the drawer's lock
        {"s3", "bg1", {linkUntil("hita1", "s4", "swwon"), restore("light", 2, "swwon"), restore("swth1", 2, "use1")}},
        {"s4", "s3", {targetUntil("hitobj1", "use1"), restore("swit", 2, "use1")}},
        {"s6",
         "bg1",
         {linkUntil("hita2", "s7", "opn"), linkUntil("hita3", "s2", "sw"), linkUntil("hita7", "s11", "njk1"),
          in("bro", restoreCabinet())}},
        {"s7", "s6"},  // the star board
        {"s8", "bg1", {targetUntil("hitobj2", "use2"), restore("bx", 11, "use2")}},
        {"s9", "bg1", {linkUntil("hita4", "s10", allSet("use", 3, 6)), in("r1", restoreLetterFrame())}},
        {"s10", "s9", {targetsUntilUsed("hitobj", 3, 6), restoreLetterSlots()}},
        {"s11", "s6"},  // the tokens
        {"s12", "bg1", offer("object12")},
        {"s14", "bg1", {link("hita14", "s16"), in("dor", restoreDoorLock()), restore("dor", 2, {"use8", "hu"})}},
        {"s16", "s14", {targetUntil("hitobj8", "use8"), restore("kky", 2, "hu"), restore("kky.key", 6, "use8")}},
        {"s17", "bg1", offer("object13")},
    };
}

Inventory inventory() {
    // The order matters: markUsed sets the flag of the slot that was hit, and restoreLetterSlots
    // then reads the flags to show the letter. Only when ggcout has come down to 0 does the stack
    // leave the bar and the view return to s9.
    const Action placeLetter{spendPiece(), markUsed(), restoreLetterSlots(), hidePressed(),
                             when(equals("ggcout", 0), {useUp(), goTo("s9"), interAdFun()})};
    // The gear can also be put on the box's icon, while the box itself still shows its lid.
    const Action fitGear =
        when(showsFrame("panel2_mc.box", 3), in("panel2_mc.box", {frame("gu.gear1", 2), hide("hitobj7")}));
    // The number after the item is its target and also the number of its use flag, so the letters
    // take 3 to 6 and the gear takes 7. If the box is not on frame 3, fitGear does nothing, but
    // use7 is set all the same and the box shows the gear when it gets there.
    return {
        .itemCount = 13,
        .stack = Stack{.item = letters,
                       .pieces = {{"object4", "v4"}, {"object5", "v5"}, {"object6", "v6"}, {"object7", "v7"}},
                       .countText = "butt_txt"},
        .uses = {starts(pushButton, 1, "swit"),
                 starts(coin, 2, "bx"),
                 {letters, between(3, 6), placeLetter, "ggvar"},
                 {gear, 7, {markUsed(), fitGear, useUp()}},
                 starts(doorKey, 8, "kky.key", 2, when("hu", interAdFun()))},
        .clues = {{1, tokenNote, "frr1"}, {2, envelope, "frr3"}, {3, dialNote, "frr2"}},
    };
}

Panel clockworkPanel() {
    // Closing the panel sends all four dials to frame 1. That lies within the fourth dial's mark,
    // 1 to 7, but outside the other three, so the reset cannot pass for a solution. The dials
    // exist on frame 3 of the box, hence the check of its frame.
    const Action stopDials = when({"hjl", showsFrame("panel2_mc.box", 3)}, deal("panel2_mc.box.gu.s", {1, 1, 1, 1}));
    // The gear is set in the icon only until ccb, since from then on the icon belongs on frame 4.
    // The box is used up with v11, when the key inside has been taken.
    return {
        .item = clockworkBox,
        .clip = "panel2_mc",
        .closeButton = "close2",
        .iconStates = {{3, "use7"}, {4, "ccb"}},
        .usedUpWhen = "v11",
        .onceFlag = "fr1",
        .onClose = {when({"use7", no("ccb")}, inIcon(clockworkBox, frame("gear", 2))), stopDials},
        .openPlace = Point{529, 402},
    };
}

// The dial note names two flags for being used up, v11 and ccb, and fr2 as its once flag, in the
// same order as the named fields of clockworkPanel. Opening the notes matters beyond their icons:
// mbv is the gate of the token puzzle and nij that of the keypad.
Examining examining() {
    return {
        .openPlace = {500, 330},
        .awayPlace = Point{-1037, 330},
        .panels = {{tokenNote, "panel1_mc", "close1", {{2, "mbv"}}},
                   clockworkPanel(),
                   {dialNote, "panel3_mc", "close3", {{2, "ree"}}, {"v11", "ccb"}, "fr2"},
                   {envelope, "panel4_mc", "close4", {{2, "nij"}}}},
    };
}

}  // namespace

const RoomPlan& plan() {
    // The plan is built on the first call and kept until the program ends, so the reference stays
    // valid and later calls do not run the builders again.
    static const RoomPlan observatory{
        .level = 12,
        .names = {.bar = "invent", .pickUpFlag = "v"},
        .flags = flags(),
        .mainViews = {mainView()},
        .closeUps = closeUps(),
        .startDelay = 0ms,
        .inventory = inventory(),
        .examining = examining(),
        .animationGuard = Guard::panelBlocker,
        .classes = classes(),
        .ending = {.winGuard = {Guard::backButton}, .firstDelay = 400ms, .secondDelay = 200ms},
    };
    return observatory;
}

}  // namespace doors::rooms::level12
