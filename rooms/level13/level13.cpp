// The tower's profile, flags, views and items.
#include "rooms/level13/level13.h"

namespace doors::rooms::level13 {

namespace {

// The flags for items that have left the bar follow no common pattern: fr1, ffr2, ffr3, frr1 and
// frrt. The panels and clues refer to them by these exact names, so a new name must be changed in
// both places.
std::vector<FlagRow> flags() {
    return {
        {"rody", "the cups have been seen"},
        {"cp", "the cup drawer is open"},
        {"wlw", "the wall safe is open"},
        {"darr", "the name plate has uncovered the black drawer's code"},
        {"bk", "the black drawer is open"},
        {"use1", "the lamp has its bulb"},
        {"use3", "the diamond has opened its drawer"},
        {"use4..7", "the letter H, E, L, O is in the name plate"},
        {"use8", "the handle has opened its drawer"},
        {"use9", "the coin has opened the coin box"},
        {"use10", "the stone has opened the casket"},
        {"use11", "the door is unlocked"},
        {"uuo", "the cup drawer has been seen empty"},
        {"uuo1", "the handle's drawer has been seen empty"},
        {"uuo3", "the diamond's drawer has been seen empty"},
        {"uuo4", "the black drawer has been seen empty"},
        {"dar1", "the blue box shows its board"},
        {"dar3", "the blue note has been read"},
        {"dar5", "the blue box is solved"},
        {"kj", "the brown box shows its board"},
        {"fdd", "the brown note has been read"},
        {"sodabutti", "the brown box is solved"},
        {"fr1", "the blue box has left the bar"},
        {"ffr2", "the brown box has left the bar"},
        {"ffr3", "the casket has left the bar"},
        {"frr1", "the blue note has left the bar"},
        {"frrt", "the brown note has left the bar"},
    };
}

// The handle drawer's copy opens at frame 2 here, unlike the one in the close-ups, and so needs
// its own argument. The hidden clips are items that have been taken: v4 is offered in s11, and v9,
// v10 and v11 in s16, s17 and s18.
MainView mainView() {
    return {
        .label = "bg1",
        .hotspots = {"s2", "s5", "s7", "s11", "s16", "s17", "s18", "s19", "s23", "s1"},
        .restore = {restoreCupDrawer("broo.cpdr"), restoreBlackDrawer("broo.kb1"), restoreHandleDrawer("broo.hdr7", 2),
                    restoreDiamondDrawer("broo.fdr1"), restore("llmp", 6, "use1"), restore("llw", 2, "wlw"),
                    hideWhen("clu1", "v4"), hideWhen("fl1", "v9"), hideWhen("fl2", "v10"), hideWhen("fl3", "v11"),
                    restorePlate("pnkk"), restore("bdr", 7, "use9"), restore("curtain", 2, "rody")},
    };
}

// Visiting s1 sets rody, the gate of the cup drawer's lock, and draws the curtain, which the main
// view then restores from the same flag. Links to locks and to the views where an item is used end
// with the flag of the result: hita3 with cp, hita7 with bk, hita15 with use9, hita24 with use11.
// The furniture's finished frames are repeated in each view that shows it, so a change to one must
// be made in all of them.
std::vector<CloseUp> closeUps() {
    return {
        {"s1", "bg1", {set("rody"), frame("curtain", 2)}},

        // The cabinet
        {"s2",
         "bg1",
         {link("hita2", "s3"), link("hita5", "s12"), link("hita6", "s15"), link("hita8", "s21"),
          restoreCupDrawer("dra4.cpdr"), restoreHandleDrawer("dra4.hdr1"), restoreDiamondDrawer("dra4.fdr1"),
          restoreBlackDrawer("dra4.kb1"), hideWhen("sr4", "v9"), hideWhen("jh", "v4")}},
        {"s3", "s2", {linkUntil("hita3", "s4", "cp"), restoreCupDrawer("dra.cpdr")}},
        {"s4", "s3"},  // the cup drawer's lock
        {"s12", "s2", {targetUntil("hitobj8", "use8"), restoreHandleDrawer("hdr.hdr1")}},
        {"s15", "s2", {targetUntil("hitobj3", "use3"), restoreDiamondDrawer("fdr.fdr1")}},
        {"s21", "bg1", {linkUntil("hita7", "s25", "bk"), restoreBlackDrawer("kb.kb1")}},
        {"s25", ""},  // the black drawer's lock

        // The lamp and the wall safe
        {"s5", "bg1", {targetUntil("hitobj1", "use1"), restore("lamp", 5, "use1")}},
        {"s6", "s5"},  // the code in the lamplight
        {"s7", "bg1", {linkUntil("hita4", "s10", "wlw"), restore("wall", 2, "wlw")}},
        {"s10", "s7"},  // the safe's lock

        // The armchair, the telescope, the doves and the armillary sphere
        {"s11", "bg1", offer("object4")},
        {"s16", "bg1", offer("object9")},
        {"s17", "bg1", offer("object10")},
        {"s18", "bg1", offer("object11")},

        // The name plate, the coin box and the door
        {"s19", "bg1", {targetsUntilUsed("hitobj", 4, 7), restorePlate("pnk")}},
        {"s20", "s19"},  // the code on the tablet
        {"s22", "s23", {targetUntil("hitobj9", "use9"), restore("cn", 7, "use9")}},
        {"s23",
         "bg1",
         {linkUntil("hita15", "s22", "use9"), linkUntil("hita24", "s24", "use11"), restore("lkm", 5, "use1"),
          restore("dorr", 6, "use11"), hideWhen("sr1", "v10"), restorePlate("pnk1"), restore("cnn", 7, "use9")}},
        {"s24", "s23", target("hitobj11")},
    };
}

// Puts one letter in its slot on the plate and hides the same letter in the stack's icon. The flag
// has to be marked before the test: with use4, use5 and use6 set, a letter on target 7 sets use7,
// and only then does allSet find the plate full.
UsePair letterInto(int target, const std::string& slot) {
    // Frame 2 starts the plate's own steps up to frame 3, which uncover the link to s20. Restored
    // plates go straight to 3 instead.
    const Action plateFull{useUp(), frame("pnk", 2), interAdFun()};
    return {letters,
            target,
            {spendPiece(), markUsed(), frame("pnk." + slot, 2), inIcon(letters, hide(slot)), hidePressed(),
             when(allSet("use", 4, 7), plateFull)},
            "ggvar"};
}

// The stack's pieces come from different places: object8 lies in the diamond's drawer, the other
// three in s16, s17 and s18. The third value of a piece names its slot, and letterInto must get
// the same names. Using the door key leads back to s23, where the door is restored from use11.
Inventory inventory() {
    return {
        .itemCount = 15,
        .stack = Stack{.item = letters,
                       .pieces = {{"object8", "v8", "h"},
                                  {"object9", "v9", "e"},
                                  {"object10", "v10", "l"},
                                  {"object11", "v11", "o"}},
                       .countText = "butt_txt"},
        .uses = {starts(bulb, 1, "lamp"), starts(diamond, 3, "fdr.fdr1"), letterInto(4, "h"), letterInto(5, "e"),
                 letterInto(6, "l"), letterInto(7, "o"), starts(handle, 8, "hdr.hdr1"), starts(coin, 9, "cn"),
                 starts(pentagonStone, 10, "panel3_mc.fp"), starts(doorKey, 11, "dor", 2, {goTo("s23"), interAdFun()})},
        .clues = {{1, blueNote, "frr1"}, {2, brownNote, "frrt"}},
    };
}

Examining examining() {
    constexpr Point higherPlace{500, 330};
    // The brown box holds two items that can be taken one at a time. With v6 set and v7 not, the
    // icon loses pnt but keeps dmd, and the box stays in the bar because it is used up only when
    // both flags are set.
    const Action gemsLeft = when("sodabutti", inIcon(brownBox, {hideWhen("pnt", "v6"), hideWhen("dmd", "v7")}));
    // The icon frames are those of the panels: 3 for the board and 2 for the solved box, in line
    // with puzzleBox, and 7 for the open casket, where fp ends its steps. A solved box has both of
    // its flags set, so the state of the solution is listed after that of the board.
    return {
        .openPlace = {529, 402},
        .awayPlace = Point{-1037, 330},
        .panels =
            {
                {blueBox, "panel1_mc", "close1", {{3, "dar1"}, {2, "dar5"}}, "v3", "fr1"},
                {.item = brownBox,
                 .clip = "panel2_mc",
                 .closeButton = "close2",
                 .iconStates = {{3, "kj"}, {2, "sodabutti"}},
                 .usedUpWhen = {"v6", "v7"},
                 .onceFlag = "ffr2",
                 .onClose = gemsLeft},
                {.item = casket,
                 .clip = "panel3_mc",
                 .closeButton = "close3",
                 .iconStates = {{7, "use10"}},
                 .usedUpWhen = "v14",
                 .onceFlag = "ffr3",
                 .openPlace = higherPlace},
                {blueNote, "panel4_mc", "close4", {{2, "dar3"}}},
                {.item = brownNote,
                 .clip = "panel5_mc",
                 .closeButton = "close5",
                 .iconStates = {{2, "fdd"}},
                 .openPlace = higherPlace},
            },
    };
}

}  // namespace

const RoomPlan& plan() {
    // The plan is built once, on the first call, and shared from then on. The room's animations
    // have no general guard, so steps that need one must name it, as the lamp does with
    // panelBlocker.
    static const RoomPlan tower{
        .level = 13,
        .names = {.bar = "invent", .pickUpFlag = "v"},
        .flags = flags(),
        .mainViews = {mainView()},
        .closeUps = closeUps(),
        .startDelay = 0ms,
        .inventory = inventory(),
        .examining = examining(),
        .animationGuard = Guard::none,
        .classes = classes(),
        // The game ends here, so there is no further level to unlock.
        .ending = {.winGuard = {Guard::backButton},
                   .firstDelay = 400ms,
                   .secondDelay = 200ms,
                   .screen = "scorepage",
                   .saves = false},
    };
    return tower;
}

}  // namespace doors::rooms::level13
