// The hotel room's profile, flags, views and items.
#include "rooms/level5/level5.h"

namespace doors::rooms::level5 {

namespace {

std::vector<FlagRow> flags() {
    // Screw 1 to 4 has use4 to use7, three above its number, and rubbing stage 1 to 9 has ph16 to
    // ph24, fifteen above. Unlike use9, which records that a ball has been loaded, myvar goes on
    // and off: loadBall sets it and a push on the wheel's button clears it.
    return {
        {"ph1", "the cupboard is open"},
        {"ph2", "the slipper is turned over: the order of the colours has been seen"},
        {"ph3", "the wash bag's flap is up"},
        {"ph4", "its zip has been pulled"},
        {"ph5", "its zip is open"},
        {"ph6", "the red pouch is untied"},
        {"ph7", "the balls are off their string"},
        {"ph8", "the cymbals are parted"},
        {"ph9", "the note is unfolded: the drawer's code has been seen"},
        {"ph10", "the box is open"},
        {"ph11", "the air conditioner's cover hangs loose"},
        {"ph12", "the cover is off"},
        {"ph13", "the photo is swung aside"},
        {"ph14", "the ball wheel has been looked at"},
        {"ph15", "the rose's frame is open"},
        {"ph16..24", "the rubbing has reached stage 1 to 9; the last shows the order of the tiles"},
        {"use1", "the pot is dug up"},
        {"use2", "the cupboard is unlocked"},
        {"use3", "the pencil is sharpened"},
        {"use4..7", "screw 1 to 4 is out"},
        {"use8", "the pencil lies on the paper"},
        {"use9", "a ball has been loaded"},
        {"openbag", "the bag's colour lock is solved"},
        {"openclick", "the wall tiles are solved"},
        {"opennumber", "the drawer's dial lock is solved"},
        {"openball", "the ball wheel is solved"},
        {"myvar", "the wheel's loading slot holds a ball"},
        {"myvar1..8", "that pocket of the wheel holds a ball"},
        {"a6", "the blunt pencil has left the bar"},
        {"a8", "the wash bag has left the bar"},
        {"a9", "the red pouch has left the bar"},
        {"a11", "the cymbals have left the bar"},
        {"a13", "the box has left the bar"},
        {"a15", "the rose has left the bar"},
        {"a16", "the string has left the bar"},
        {"fr1..3", "the note, the slipper, the paper has left the bar"},
    };
}

// Restores that the main view shares with a close-up.
Action pots() {
    return restore("pots", 18, "use1");
}

Action cupboard() {
    // Both flags are set once the door is open, so the rows stand in the order of progress. From
    // frame 3 the clip itself moves on to 4 if object5 is gone.
    return restore("cupboard", {{2, "use2"}, {3, "ph1"}});
}

Action bag() {
    return restore("bluebag", 2, "openbag");
}

Action middleTile() {
    return restore("s1", 19, "openclick");
}

Action photoFrame() {
    return restore("photoframe", {{2, "ph13"}, {3, "openball"}});
}

Action screws(const std::string& cover) {
    // Frame 7 is where screw in clips.cpp ends its work. The cover is a parameter because the same
    // screws lie under conditioner in the main view and s9, but under conditioner.conditioner1 in
    // s20.
    return in(cover, forEach(firstScrewTarget, lastScrewTarget,
                             [](int target) { return restore(screwOn(target), 7, numbered("use", target)); }));
}

Action conditioner() {
    return {screws("conditioner"), restore("conditioner", {{2, "ph11"}, {3, "ph12"}})};
}

MainView mainView() {
    // The hotspots are the close-ups whose parent is bg1; s4, s8, s10 and s23 are entered from
    // another close-up. hit8 goes away with ph11, when the loosened cover takes a press of its
    // own.
    return {
        .label = "bg1",
        .hotspots = {"s1", "s3", "s7", "s9", "s11", "s12", "s13", "s20"},
        .restore = {pictureOf("object1"), pictureOf("object2"), pictureOf("object3"), pots(), cupboard(),
                    restore("bed.beddraw", 2, "opennumber"), conditioner(), hideWhen("hit8", "ph11"), bag(),
                    middleTile(), photoFrame()},
    };
}

std::vector<CloseUp> closeUps() {
    // A link to a lock lasts until the lock's flag is set, so a solved one can't be entered again:
    // s23 ends with opennumber, s4 with openbag, s10 with openclick. The wheel in s8 is entered by
    // a press on the photo's clip instead. s20 leaves its screws alone after ph12, as the cover is
    // then off.
    return {
        {"s1", "bg1", {offer("object1"), linkUntil("hita1", "s23", "opennumber"), restore("beddraw", 2, "opennumber")}},
        {"s3", "bg1", {linkUntil("hita2", "s4", "openbag"), bag()}},
        {"s4", "s3"},  // the bag's lock
        {"s7", "bg1", photoFrame()},
        {"s8", "s7"},  // the ball wheel
        {"s9", "bg1", {offer("object2"), linkUntil("hita3", "s10", "openclick"), middleTile(), conditioner()}},
        {"s10", "s9", pictureOf("object2")},  // the wall tiles
        {"s11", "bg1", pots()},
        {"s12", "bg1", cupboard()},
        {"s13", "bg1", offer("object3")},
        {"s20", "bg1", when(no("ph12"), screws("conditioner.conditioner1"))},
        {"s23", "s1"},  // the drawer's lock
    };
}

Stack stackOfBalls() {
    // The item number balls is also that of the first piece, and the loop includes lastBall. Each
    // piece takes its clip and its flag from that one number, so the balls need consecutive
    // numbers.
    Stack stack{.item = balls, .completeFlag = "ggvarr", .countText = "ball_txt"};
    for (int ball = balls; ball <= lastBall; ++ball)
        stack.pieces.push_back({numbered("object", ball), numbered("k", ball)});
    return stack;
}

UsePair unscrew(int target) {
    // markUsed comes first so that the check for all screws counts the one just started. The icon
    // is hidden while the screw turns, and screw in clips.cpp shows it again at frame 7; with the
    // last screw the tool is used up here instead.
    return {screwdriver,
            target,
            {markUsed(), frame("conditioner.conditioner1." + screwOn(target), 2), hideIcon(),
             when(allScrewsOut(), {useUp(), interAdFun()})}};
}

UsePair loadBall() {
    // All the balls must have been gathered and the slot must be empty, since it holds one at a
    // time. Target 9 is therefore used again and again. The piece is spent before ggcout is
    // compared with 0, so the last ball is the one that uses up the item. Frame 2 of the slot is
    // its filled look, as in showBall. On an unturned wheel, bt1 then pushes the ball into pocket
    // 1, and a second push into pocket 2.
    return {balls,
            9,
            {set("myvar"), markUsed(), frame("roundframe.s1", 2), spendPiece(),
             when(equals("ggcout", 0), {useUp(), interAdFun()})},
            {"ggvarr", no("myvar")}};
}

Inventory inventory() {
    // itemCount relies on the balls having the highest item numbers. The clue numbers 1, 2 and 3
    // are those that the drawer, the bag and the wall tiles pass to freefun.
    return {
        .itemCount = lastBall,
        .stack = stackOfBalls(),
        .uses = {starts(trowel, 1, "pots"), starts(cupboardKey, 2, "cupboard"),
                 starts(sharpener, 3, "panel2_mc.pencil"), unscrew(4), unscrew(5), unscrew(6), unscrew(7),
                 starts(sharpPencil, 8, "panel10_mc.whitepaper"), loadBall()},
        .clues = {{1, note, "fr1", "opennumber"}, {2, slipper, "fr2", "openbag"}, {3, paper, "fr3", "openclick"}},
    };
}

Examining examining() {
    // Runs when the paper's panel closes. The icon gets the design, a stroke is ended if the
    // pencil already lies on the paper, and a finished rubbing goes to frame 21.
    const Action putPaperAway{inIcon(paper, showDesign()),
                              in("panel10_mc.whitepaper", {when("use8", endStroke()), restore("", 21, "ph24")})};
    // The slipper, the note and the paper name no condition for being used up: they are clues, and
    // leave the bar by fr1..3. The string of balls waits for ggvarr, so it stays until the whole
    // stack has been gathered.
    return {
        .openPlace = {525.15, 351.5},
        .awayPlace = Point{578.85, 1482.75},
        .panels = {{slipper, "panel1_mc", "close1", {{2, "ph2"}}},
                   {bluntPencil, "panel2_mc", "close2", {{8, "use3"}}, "n6", "a6"},
                   {washBag, "panel3_mc", "close3", {{2, "ph3"}, {3, "ph4"}, {8, "ph5"}}, "n8", "a8"},
                   {redPouch, "panel4_mc", "close4", {{2, "ph6"}}, "n9", "a9"},
                   {stringOfBalls, "panel5_mc", "close5", {{2, "ph7"}, {3, no("ggvarr")}}, "ggvarr", "a16"},
                   {cymbals, "panel6_mc", "close6", {{2, "ph8"}}, "n11", "a11"},
                   {note, "panel7_mc", "close7", {{2, "ph9"}}},
                   {box, "panel8_mc", "close8", {{2, "ph10"}}, "n13", "a13"},
                   {framedRose, "panel9_mc", "close9", {{2, "ph15"}}, "n15", "a15"},
                   {.item = paper,
                    .clip = "panel10_mc",
                    .closeButton = "close10",
                    .iconStates = paperStages(),
                    .onClose = putPaperAway}},
    };
}

}  // namespace

const RoomPlan& plan() {
    // Built once, on the first call, and shared from then on. The call needs the static strings of
    // ball_wheel.cpp to be constructed, because classes builds the wheel's actions from them, so
    // it must not come from another file's static initialiser.
    static const RoomPlan hotelRoom{
        .level = 5,
        .names = {.backButton = "backbtn"},
        .flags = flags(),
        .mainViews = {mainView()},
        .closeUps = closeUps(),
        .navigation = {.backLook = BackLook::animated},
        .startDelay = 10ms,
        .inventory = inventory(),
        .examining = examining(),
        .classes = classes(),
        .ending = {.winGuard = {Guard::backButton, Guard::animationBlocker}, .order = WonOrder::delayFirst},
    };
    return hotelRoom;
}

}  // namespace doors::rooms::level5
