// The chamber's profile, flags, views and items.
#include "rooms/level3/level3.h"

namespace doors::rooms::level3 {

namespace {

std::vector<FlagRow> flags() {
    // A flag "use" with a number belongs to the target of that number in inventory(): use2 is the
    // cut pillow. Rows such as "use7..9" stand for a run of flags, here use7, use8 and use9.
    return {
        counter("count", "the pictures swung open"),
        {"ph4", "picture 1 is open, with nothing behind it"},
        {"ph5", "picture 1 was opened last, and hid the sketch"},
        {"ph6", "picture 2 is open, with nothing behind it"},
        {"ph7", "picture 2 was opened last, and hid the sketch"},
        {"ph8", "picture 3 is open, with nothing behind it"},
        {"ph9", "picture 3 was opened last, and hid the sketch"},
        {"ph10", "the dialer has been turned over"},
        {"ph11", "the pouch is untied"},
        {"ph12", "the paper lies on the logs"},
        counter("cont", "the candles lit"),
        {"ph13", "candle 1 burns"},
        {"ph14", "candle 1 was lit last, and has burnt down to the key"},
        {"ph15", "candle 2 burns"},
        {"ph16", "candle 2 was lit last, and has burnt down to the key"},
        {"ph17", "candle 3 burns"},
        {"ph18", "candle 3 was lit last, and has burnt down to the key"},
        {"ph19", "the photo's piece has been turned over"},
        {"ph20", "the door is open"},
        {"ph21", "the box's push button has been pressed"},
        {"phpan", "the photo's pieces have been laid out"},
        {"use1", "the crank has wound the cup open"},
        {"use2", "the pillow is cut open"},
        {"use3", "the portrait's string is cut"},
        {"use5", "the fire is lit"},
        {"use6", "the night cupboard is unlocked"},
        {"use7..9", "the taper has been held to candle 1, 2, 3"},
        {"use10", "the door is unlocked"},
        {"use11", "the push button sits in the box"},
        {"openclk", "the clock is set, and open"},
        {"opendialer", "the bed's drawer is open"},
        {"openswap", "the photo is whole"},
        {"openbutton", "the box is open"},
        {"fr1..3", "the sketch, the dialer, the photo has left the bar"},
        {"a11", "the emptied pouch has left the bar"},
        {"a13", "the photo's piece has left the bar"},
        {"back", "Back has brought the taper along"},
    };
}

// Restores, for the working clips and their display copies alike.
Action pictures() {
    // A picture sets just one flag of its pair, by whether it was the third to open. Opened in the
    // order 2, 3, 1, they set ph6, ph8 and ph5: picture 1 shows frame 4 with the sketch, and the
    // others frame 3.
    return {restore("mframe1", {{3, "ph4"}, {4, "ph5"}}), restore("mframe2", {{3, "ph6"}, {4, "ph7"}}),
            restore("mframe3", {{3, "ph8"}, {4, "ph9"}})};
}

Action clock() {
    // Frame 3 is where the clock's script offers object2, so the two frame numbers must change
    // together. The same holds for the other restores that name an object.
    return restore("clock1", 3, "openclk", {"object2"});
}

Action cup() {
    return restore("cupboard1.dialcup", 5, "use1", {"object3"});
}

Action drawer() {
    return restore("bedpuz", 2, "opendialer", {"object4"});
}

Action box() {
    // The button in its place and the open lid have separate flags, so the box can show the button
    // while it is still shut.
    return {restore("box.button1", 2, "use11"), restore("box", 2, "openbutton", {"object5"})};
}

Action pillow() {
    return restore("pillow", 4, "use2", {"object6"});
}

Action portrait() {
    return restore("photoframe", 7, "use3", {"object7"});
}

Action hearth() {
    // Frame 4 has the paper on the logs and waits for the matches; frame 7 has the fire and the
    // taper in it. ph12 stays set once the fire is lit, so the later state comes last.
    return restore("chimney.chimneyglass", {{4, "ph12"}, {7, "use5", {"object8"}}});
}

Action candle(const std::string& path, const std::string& burns, const std::string& showsKey) {
    // The two flags exclude each other: a candle sets showsKey if it was the third to be lit, and
    // burns otherwise. Only frame 6 holds the key, object9.
    return restore(path, {{5, burns}, {6, showsKey, {"object9"}}});
}

Action candles() {
    return {candle("chimney.candle1", "ph13", "ph14"), candle("chimney.candle2", "ph15", "ph16"),
            candle("chimney.candle3", "ph17", "ph18")};
}

Action nightCupboard() {
    return restore("cupboard2.keyhole", 5, "use6", {"object10"});
}

Action door() {
    return restore("door", 4, "use10");
}

MainView mainView() {
    // The close-ups without a hotspot here, such as s11 or s25, are entered from another close-up,
    // or in the case of s12 from the photo's panel.
    return {
        .label = "bg1",
        .hotspots = {"s1", "s4", "s6", "s7", "s10", "s13", "s16", "s19", "s18", "s24", "s28", "s3"},
        .restore = {pictures(), clock(), cup(), drawer(), pillow(), portrait(), nightCupboard(), hearth(), candles(),
                    door(), box()},
    };
}

std::vector<CloseUp> closeUps() {
    // The second name is the view that a close-up belongs to, which need not be the main one: s11
    // lies under s10, and s20 under s19. Paths follow each view's own layout, so s23 has its
    // candle at "candle3" and not inside the chimney. s28 restores the hearth, candles, pictures
    // and cup besides the door, because it has copies of them.
    return {
        {"s1", "bg1", pictures()},
        {"s3", "bg1", cup()},
        {"s4", "bg1", clock()},
        {"s6", "bg1", portrait()},
        {"s7", "bg1", cup()},
        {"s10", "bg1", {linkUntil("hita1", "s11", "opendialer"), drawer()}},
        {"s11", "s10"},  // the drawer's lock
        {"s12", "bg1"},  // the photo in pieces
        {"s13", "bg1", {linkUntil("hita4", "s14", "openbutton"), box()}},
        {"s14", "s13", restore("boxpuz", {{2, "use11"}, {3, "ph21"}})},
        {"s16", "bg1", pillow()},
        {"s18", "bg1", hearth()},
        {"s19", "bg1", candles()},
        {"s20", "s19", candle("chimney.candle1", "ph13", "ph14")},
        {"s21", "s19", candle("chimney.candle2", "ph15", "ph16")},
        {"s23", "s19", candle("candle3", "ph17", "ph18")},
        {"s24", "bg1", {link("hita2", "s25"), nightCupboard()}},
        {"s25", "s24", nightCupboard()},
        {"s27", "s28", door()},
        {"s28", "bg1", {linkUntil("hita3", "s27", "use10"), door(), hearth(), candles(), pictures(), cup()}},
    };
}

/// Back brings along a taper left in the fire, and returns the photo of an unfinished puzzle to the bar.
Action backfun() {
    // "back" is set along with the gift, so a second press of Back does not give the taper again;
    // n8 rules out one that the player took from the fire. The photo's icon was hidden when its
    // pieces were laid out, and returns only while openswap is unset.
    return {when({"use5", no("back"), no("n8")}, {set("back"), give(taper)}), when(no("openswap"), showIcon(photo))};
}

UsePair cut(int target, const std::string& clip) {
    // markUsed() comes first because the test at the end counts the present cut too. After the
    // pillow only use2 is set and the scissors are kept; after the portrait use3 is set as well,
    // and they are used up. The order of the two cuts does not matter.
    return {scissors, target, {markUsed(), frame(clip, 2), hideIcon(), when({"use2", "use3"}, useUp())}};
}

UsePair light(int target, const std::string& clip) {
    // "cont" must go up before the clip starts, because the candle's script compares it with 3 to
    // choose its last frame. The third candle thus finds 3 and goes to frame 6 with the key, while
    // the first two stop at 5. By then use7, use8 and use9 are all set, and the taper is used up.
    return {
        taper, target, {markUsed(), add("cont", 1), frame(clip, 2), hideIcon(), when(allSet("use", 7, 9), useUp())}};
}

Inventory inventory() {
    // The matches start the hearth at frame 5, since the frames up to 4 belong to the logs and the
    // paper; its script then runs on to 7. The push button sets "boxpuz" to frame 2, the one on
    // which it can be pressed. A clue's last flag is the lock it helps to open: the sketch serves
    // the clock, and leaves the bar once openclk is set.
    return {
        .itemCount = 13,
        .uses = {starts(crank, 1, "cupboard1.dialcup"),
                 cut(2, "pillow"),
                 cut(3, "photoframe"),
                 starts(matches, 5, "chimney.chimneyglass", 5),
                 starts(silverKey, 6, "cupboard2.keyhole"),
                 light(7, "chimney.candle1"),
                 light(8, "chimney.candle2"),
                 light(9, "chimney.candle3"),
                 starts(doorKey, 10, "door", 2, interAdFun()),
                 {pushButton, 11, {markUsed(), frame("boxpuz", 2), useUp()}}},
        .clues = {{1, sketch, "fr1", "openclk"}, {2, dialer, "fr2", "opendialer"}, {3, photo, "fr3", "openswap"}},
    };
}

Examining examining() {
    // The dialer goes back to frame 1 when its panel closes, so it has to be turned over afresh
    // each time, whereas the pouch and the photo's piece open again at frame 2. Their "n" flags
    // carry the number of the item found inside, and their "a" flags record that the emptied item
    // has left the bar.
    return {
        .openPlace = {545.75, 337.85},
        .awayPlace = Point{672.7, 915.75},
        .panels = {{.item = dialer,
                    .clip = "panel1_mc",
                    .closeButton = "close1",
                    .onClose = restore("panel1_mc.dialerph", 1, "ph10")},
                   {sketch, "panel2_mc", "close2"},
                   {pouch, "panel3_mc", "close3", {{2, "ph11"}}, "n11", "a11"},
                   {photo, "panel4_mc", "close4"},
                   {photoPiece, "panel5_mc", "close5", {{2, "ph19"}}, "n13", "a13"}},
    };
}

}  // namespace

const RoomPlan& plan() {
    // Without backfun() as onBack, a photo left in pieces would keep its icon hidden. The plan is
    // built once, at the first call, and later calls return the same object.
    static const RoomPlan chamber{
        .level = 3,
        .names = {.backButton = "backbtn"},
        .flags = flags(),
        .mainViews = {mainView()},
        .closeUps = closeUps(),
        .navigation = {.backLook = BackLook::animated, .onBack = backfun()},
        .startDelay = 100ms,
        .inventory = inventory(),
        .examining = examining(),
        .classes = classes(),
        .ending = {.winGuard = {Guard::backButton, Guard::animationBlocker}},
    };
    return chamber;
}

}  // namespace doors::rooms::level3
