// The loft's profile, flags, views and items.
#include "rooms/level11/level11.h"

namespace doors::rooms::level11 {

namespace {

// Describes the loft to the framework: its flags, views, item uses and panels, joined in plan().
// Using an item sets a numbered use flag and starts a clip, whose behaviour comes from classes().
// When a close-up is shown again, its restores read the same flags and put the clips on the frames
// where they had stopped. The main view has no restores of its own, because the display copies
// among the clips set themselves. The notes and the chart from the panels serve as clues for the
// locks.
std::vector<FlagRow> flags() {
    return {
        {"use1", "the mat's patch is cut open"},
        {"use2", "the window is open"},
        {"use3", "the piggy bank is broken"},
        {"use4", "the card machine is paid"},
        {"use5", "the card is in the reader"},
        {"use6", "the key is in the door"},
        {"vc", "the balloons have been seen"},
        {"ballon", "the nightstand's drawer is open"},
        {"pk", "that drawer has been seen empty"},
        {"rou", "the note from the mat is unfolded"},
        {"sym", "the trunk is open"},
        {"lpj", "the trunk has been seen empty"},
        {"vb", "the note with the chairs is unfolded"},
        {"hhn", "the laptop is open"},
        {"ch1", "its login is accepted"},
        {"fm", "the picture has swung aside"},
        {"don", "the chart is unrolled"},
        {"bc", "the laptop's bars match the chart"},
        {"hhb", "the filing cabinet's code has been seen"},
        {"box", "the filing cabinet is open"},
        {"aab", "the box has been turned over"},
        {"kkl", "the box is open"},
        {"bz", "the bag is open"},
        {"fr2..3", "the emptied box, bag has left the bar"},
        {"frr1..3", "the sky note, chair note, chart has served"},
    };
}

MainView mainView() {
    // The hotspots leave out s4, s7, s9, s11 and s26, which are reached by links from other
    // close-ups.
    return {
        .label = "bg1",
        .hotspots = {"s1", "s3", "s5", "s8", "s10", "s20", "s22", "s17", "s24", "s14", "s15", "s16", "s21", "s6"},
    };
}

Action restorePicture() {
    // The twelve numbers hold each tile from 1 to 12 once and are a fixed mixed order, whatever
    // has been moved in s26. Once fm is set, the link to the tiles ends and both the frame and the
    // part j inside it go to frame 2.
    return {linkUntil("hita4", "s26", "fm"), deal("ffrm.n.s", {3, 2, 5, 11, 1, 10, 9, 8, 7, 6, 12, 4}),
            when("fm", {frame("ffrm", 2), frame("ffrm.j", 2)})};
}

Action restoreDoor() {
    // Card and key have separate targets, and each goes when its own flag is set. The door is
    // restored to frame 6 and not to 7, as reaching 7 wins the room. With use6 on and use5 off,
    // the key is seen in the door while the card's target still waits.
    return {targetsUntilUsed("hitobj", 5, 6), restore("door", 6, "use6"), restore("door.crd1", 7, "use5")};
}

std::vector<CloseUp> closeUps() {
    // The way back is not always the view that links here: s7 and s11 are entered from s6 and s10
    // but lead back to bg1. Solving their locks goes to s6 and s10 all the same. The link from s8
    // to the laptop has no end condition, since the laptop goes through several stages. Its rows
    // in s9 follow them: opened, logged in, bars matched.
    return {
        {"s1", "bg1", set("vc")},
        {"s3", "bg1", {linkUntil("hita2", "s4", "ballon"), restore("boldr", {{2, "ballon"}, {3, "pk"}})}},
        {"s4", "s3"},  // the balloon lock
        {"s5", "bg1", {targetUntil("hitobj1", "use1"), restore("mat", 5, "use1")}},
        {"s6", "bg1", {linkUntil("hita5", "s7", "sym"), restore("cpz", {{2, "sym"}, {3, "lpj"}})}},
        {"s7", "bg1"},  // the trunk's lock
        {"s8", "bg1", link("hita6", "s9")},
        {"s9", "s8", restore("lap", {{2, "hhn"}, {3, "ch1"}, {4, "bc"}})},
        {"s10", "bg1", {linkUntil("hita3", "s11", "box"), restore("cabo", 2, "box")}},
        {"s11", "bg1"},  // the filing cabinet's lock
        {"s14", "bg1"},  // two vases
        {"s15", "bg1"},  // four books
        {"s16", "bg1"},  // six cups
        {"s17", "bg1", {targetUntil("hitobj2", "use2"), restore("win", 7, "use2")}},
        {"s20", "bg1", {targetUntil("hitobj3", "use3"), restore("pig", 7, "use3")}},
        {"s21", "bg1", {targetUntil("hitobj4", "use4"), restore("hole", 2, "use4"), restore("card", 2, "use4")}},
        {"s22", "bg1", restorePicture()},
        {"s24", "bg1", restoreDoor()},
        {"s26", "s22"},  // the picture's tiles
    };
}

Inventory inventory() {
    // The target numbers 1 to 6 are those of the use flags. The coin changes two clips, hole and
    // card, and s21 restores both from use4. The key card starts door.crd1, a part inside the
    // door, so that the reader can play while the door stands still.
    return {
        .itemCount = 11,
        .uses = {starts(scissors, 1, "mat"), starts(windowHandle, 2, "win"), starts(hammer, 3, "pig"),
                 starts(coin, 4, "hole", 2, {frame("card", 2), interAdFun()}), starts(keyCard, 5, "door.crd1"),
                 starts(doorKey, 6, "door", 2, interAdFun())},
        .clues = {{1, skyNote, "frr1"}, {2, chairNote, "frr2"}, {3, barChart, "frr3"}},
    };
}

Examining examining() {
    // Shared by the icon and the closing panel, so that the two agree. A box turned over but still
    // locked goes back to frame 1; with kkl on as well, it shows open on frame 2. Keep the row for
    // kkl last.
    const std::vector<FrameWhen> boxStates{{1, "aab"}, {2, "kkl"}};
    // The box has served once v4, the thing inside it, is taken, and the bag once v10 is. Closing
    // the bag's panel changes the part baag1 in its icon, not the panel, which is why that restore
    // is wrapped in inIcon.
    return {
        .openPlace = {500, 330},
        .awayPlace = Point{-1037, 330},
        .panels = {{skyNote, "panel1_mc", "close1", {{2, "rou"}}},
                   {.item = puzzleBox,
                    .clip = "panel2_mc",
                    .closeButton = "close2",
                    .iconStates = boxStates,
                    .usedUpWhen = "v4",
                    .onceFlag = "fr2",
                    .onClose = restore("panel2_mc.bbx", boxStates)},
                   {.item = toolBag,
                    .clip = "panel3_mc",
                    .closeButton = "close3",
                    .usedUpWhen = "v10",
                    .onceFlag = "fr3",
                    .onClose = inIcon(toolBag, restore("baag1", 2, "bz"))},
                   {chairNote, "panel4_mc", "close4", {{2, "vb"}}},
                   {barChart, "panel5_mc", "close5", {{2, "don"}}}},
    };
}

}  // namespace

const RoomPlan& plan() {
    // Made on the first call and shared by later ones. The flag prefix v must match the names
    // written out above, such as v4 and v10, and those in the clips.
    static const RoomPlan loft{
        .level = 11,
        .names = {.bar = "invent", .pickUpFlag = "v"},
        .flags = flags(),
        .mainViews = {mainView()},
        .closeUps = closeUps(),
        .navigation = {.backLook = BackLook::glow},
        .startDelay = 0ms,
        .inventory = inventory(),
        .examining = examining(),
        .animationGuard = Guard::panelBlocker,
        .classes = classes(),
        .ending = {.winGuard = {Guard::backButton}, .firstDelay = 400ms, .secondDelay = 200ms},
    };
    return loft;
}

}  // namespace doors::rooms::level11
