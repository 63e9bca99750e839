// The nursery's profile, flags, views and items.
#include "rooms/level9/level9.h"

namespace doors::rooms::level9 {

namespace {

// Some flags mark a use and others its result, which comes later: s4 is set as the disc is used,
// p14 when the case reaches frame 32. In between, s4 alone stops a second use.
std::vector<FlagRow> flags() {
    return {
        {"open1..5", "the floor tile, lamp, clock, stool, mat has shown its star"},
        {"box", "the colour dials are solved"},
        {"box1", "the letter dials are solved"},
        {"box2", "the number dials are solved"},
        {"p1", "the glass case is broken"},
        {"p2..6", "a star sits in that hole of the star box"},
        {"p7", "the hammer has been used"},
        {"p8", "the blue box is open"},
        {"p9", "the mirror is wound aside"},
        {"p10", "the padlocked box is open"},
        {"p12", "the pencil case is open"},
        {"p13", "the computer's tray is out"},
        {"p14", "the disc is in the computer"},
        {"p15", "the computer's flap is up: the pig has been seen"},
        {"p16", "the screen switch has its fuse"},
        {"p17", "the screen switch's cover is up"},
        {"p18", "the plug is in"},
        {"p19", "the monitor has run: the toy cabinet is open"},
        {"p21", "the robot's hatch is off"},
        {"p23", "the coin box has dropped the key"},
        {"p24", "the screwdriver has been used"},
        {"s1", "the fuse has been used"},
        {"s3", "the coin has been used"},
        {"s4", "the disc has been used"},
    };
}

// The display copies follow the flags by themselves, so a restore names only the clips that work in its view.
std::vector<MainView> mainViews() {
    // The first view has four hotspots, so the second counts from 5. The exit door is worked in
    // gamepg2 itself, through hits13, and not in a close-up.
    return {
        {.label = "gamepg1",
         .hotspots = {"watchpg", "lamppg", "boxpg", "pg1"},
         .arrow = ViewArrow{"nextBg", "gamepg2"}},
        {.label = "gamepg2",
         .hotspots = {"systempg", "toyspg", "colorpg", "door1pg"},
         .firstHotspot = 5,
         .arrow = ViewArrow{"prevBg", "gamepg1"},
         .restore = {restore("flr_mc", 2, "open1"), restore("matehit_mc", 2, "open5"), target("hits13"),
                     hideWhen("hit5", "p19"), hideWhen("hit6", "p21"), hideWhen("hit7", "p1"),
                     hideWhen("hit8", "p24")}},
    };
}

// mirror1_mc returns to 3 and not to 2, since frame 2 starts the winding. colorblue_mc opens on
// box1 or p8: the letter dials set box1, while p8 is set only when the box stands open, so box1
// has to open it the first time.
std::vector<CloseUp> closeUps() {
    // toyspg offers thing9 only under p19, which the monitor sets on its last frame, 40.
    return {
        {"watchpg", "gamepg1", restore("clock_mc", 2, "open3")},
        {"lamppg", "gamepg1", {onPress("hita", frame("lamp_mc", 2)), restore("lamp_mc", 2, "open2")}},
        {"boxpg", "gamepg1", {target("hits1"), restore("lockglass_mc", 2, "p1"), restore("piece1_mc", 2, "p1")}},
        {"pg1",
         "gamepg1",
         {linkUntil("hita5", "num1pg", "box1"), link("mirrorhit", "mirrorpg"), link("drophit", "coinpg"),
          restore("stool_mc", 2, "open4"), restore("colorblue_mc", 2, anyOf({"box1", "p8"}))}},
        {"num1pg", "pg1"},  // the letter dials
        {"mirrorpg", "pg1", {restore("mirror1_mc", 3, "p9"), restore("fulllock_mc", 2, "p10")}},
        {"coinpg", "pg1", restore("coinbox_mc", 2, "p23")},

        {"systempg",
         "gamepg2",
         {linkUntil("cpuhit", "cpupg", "p15"), onPress("plughit", {hidePressed(), frame("switch_mc", 2)}),
          restore("switch_mc", 2, "p18"), restoreSwitch("cswitch_mc"), restore("monitor_mc", monitorEnd, "p19")}},
        {"cpupg", "gamepg2", restoreCase("coppart_mc")},
        {"toyspg", "gamepg2", when("p19", offer("thing9"))},
        {"colorpg", "gamepg2", restore("colorbox_mc", 2, "box")},
        {"color1pg", "colorpg"},  // the colour dials
        {"door1pg", "gamepg2", restore("colordraw_mc", 2, "box2")},
        {"numpg", "door1pg"},  // the number dials
    };
}

/// On the star box or its icon: shows the stars that have been set.
Action showSetStars() {
    // Holes run from 2 to 6, as do the flags p2 to p6 and the clips hitsa2 to hitsa6. A star is
    // only ever shown here, not hidden.
    return forEach(2, 6, [](int hole) {
        // The hole is captured by value, because the inner action runs after the loop's parameter
        // is gone.
        return when(numbered("p", hole), [hole](const Scene& scene) { scene.clip.child("hitsa", hole).setAlpha(1); });
    });
}

// Any star fits any hole. For hole 3 the target is hits3 and the flag p3; the pair needs btcnt at
// 5, all five stars taken, and p3 still unset.
UsePair starInto(int hole) {
    const std::string filled = numbered("p", hole);
    // The test for frame 1 makes this happen once: the star that fills the last hole moves the box
    // to 2, after which the test fails. The stack is used up here as a whole, since a single use
    // spends just a piece.
    const Action re =
        when({allSet("p", 2, 6), showsFrame("pan_mc.starbox_mc", 1)}, {frame(2), useUp(stars), interAdFun()});
    // The flag is set before the box is touched: showSetStars() and the delayed test both read it,
    // so the star just placed is shown and counted.
    return {stars,
            hole,
            {spendPiece(), set(filled), in("pan_mc.starbox_mc", {showSetStars(), after(100ms, re)})},
            {equals("btcnt", 5), no(filled)}};
}

// A pair's number is that of its hits target, not of its item: the disc is item 2 but goes to
// hits11. Where the result comes later, a flag set at once guards the pair: the coin sets s3 on
// use, while p23 waits for frame 35 of the drop.
Inventory inventory() {
    return {
        .itemCount = 12,
        .slotCount = 15,
        .stack =
            Stack{.item = stars,
                  .pieces = {{"star1", "bt1"}, {"star2", "bt2"}, {"star3", "bt3"}, {"star4", "bt4"}, {"star5", "bt5"}},
                  .counter = "btcount",
                  .completeFlag = "",
                  .takenCounter = "btcnt",
                  .countText = "textbox"},
        .uses =
            {{hammer, 1, {set("p7"), useUp(), frame("lockglass_mc", 2)}, no("p7")},
             {padlockKey, 7, {useUp(), frame("fulllock_mc", 2)}},
             {disc, 11, {set("s4"), useUp(), in("coppart_mc", {frame(trayOut + 1), play({.to = discIn})})}, no("s4")},
             {crank, 8, {useUp(), frame("mirror1_mc", 2)}},
             {screwdriver, 9, {useUp(), set("p24"), frame("pan2_mc", 2)}},
             {coin, 10, {set("s3"), useUp(), frame("coinbox_mc", 2)}, {no("p23"), no("s3")}},
             {fuse, 12, {set("s1"), useUp(), frame("cswitch_mc", 4)}, no("s1")},
             {doorKey, 13, {useUp(), frame("doorhit_mc", 2)}},
             starInto(2),
             starInto(3),
             starInto(4),
             starInto(5),
             starInto(6)},
    };
}

// usedUpWhen names the pick-up found inside: temp5 is the padlock key from the star box, temp7 the
// fuse from the pencil case and temp11 the coin from the robot. On closing, the star box repeats
// its stars in its icon, so that the icon matches a half-filled box.
Examining examining() {
    return {
        .openPlace = {500, 330},
        .awayPlace = Point{-1037, 330},
        .openingDropsSelection = false,
        .closeSelection = CloseSelection::kept,
        .panels = {{.item = starBox,
                    .clip = "pan_mc",
                    .closeButton = "close_mc",
                    .iconStates = {{2, allSet("p", 2, 6)}},
                    .usedUpWhen = "temp5",
                    .onClose = inIcon(starBox, showSetStars())},
                   {pencilCase, "pan1_mc", "close1_mc", {{2, "p12"}}, "temp7"},
                   {robot, "pan2_mc", "close2_mc", {{2, "p21"}}, "temp11"}},
    };
}

}  // namespace

const RoomPlan& plan() {
    // animationGuard serves the plays and steps that name no guard of their own, so Back is held
    // during those; playFreely opts out with Guard::none.
    static const RoomPlan nursery{
        .level = 9,
        .names = {.backButton = "bck_btn", .panelBlocker = "wholepanel", .animationBlocker = "", .pickUpFlag = "temp"},
        .flags = flags(),
        .mainViews = mainViews(),
        .closeUps = closeUps(),
        .navigation = {.backLook = BackLook::glow, .trigger = Input::click},
        .inventory = inventory(),
        .examining = examining(),
        .animationGuard = Guard::backButton,
        .stepDelay = 200ms,
        .classes = classes(),
        .ending = {.firstDelay = 400ms, .secondDelay = 200ms},
    };
    return nursery;
}

}  // namespace doors::rooms::level9
