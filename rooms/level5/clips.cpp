// The hotel room's furniture, its locks, its display copies and the contents of its panels.
#include "rooms/framework/families.h"
#include "rooms/level5/level5.h"

namespace doors::rooms::level5 {

namespace {

using WrongPress = SequencePuzzle::WrongPress;

Action pots() {
    // use1 stands for the finished digging, and level5.cpp restores the pot straight to frame 18
    // for it. A player who leaves during the steps therefore comes back to the offered object4.
    return {
        atFrame(1, target("hitobj1")),
        atFrame(2, steps({.to = 18, .via = {5, 8, 11, 14, 15, 17}})),
        atFrame(18, offer("object4")),
    };
}

Action cupboard() {
    // Frame 3 decides for itself whether object5 is still there, which is why the restore in
    // level5.cpp has rows for frames 2 and 3 but none for 4.
    return {
        atFrame(1, target("hitobj2")),
        opensOn(2, "handle", "ph1"),
        atFrame(3, when("n5", frame(4), offer("object5"))),
    };
}

/// What lies behind the photo: the wheel, and then the rose.
Action behindThePhoto() {
    // The balls' places live in the flags myvar and myvar1..8, not in the clip, so any copy of the
    // wheel has to be painted from them when it reaches frame 2. The display copy on the main view
    // shares this action for that reason.
    return {atFrame(2, showBalls()), atFrame(3, restore("roja", 5, "openball"))};
}

Action photoFrame() {
    return {
        opensOn(1, "photoframe1", "ph13"),
        atFrame(2, onPress("photoframe2", {set("ph14"), goTo("s8")})),
        behindThePhoto(),
    };
}

// The number runs from 4 to 7 and has to match unscrew in level5.cpp, which starts the clip at
// frame 2 and hides the screwdriver's icon. Here, at frame 7, the icon comes back if a screw is
// left. After the last one it stays away, and 300 ms later ph11 loosens the cover and the main
// view opens.
Action screw(int number) {
    const Action loosenCover = after(300ms, {set("ph11"), goTo("bg1")});
    return workedOn(numbered("hitobj", number), 7, when(allScrewsOut(), loosenCover, showIcon(screwdriver)));
}

Action conditionerFromAfar() {
    // Frame 3 is also where the main view restores the clip for ph12, so it sets the flag again on
    // a later visit, which changes nothing.
    return {atFrame(2, reveal("escapewa", frame(3))), atFrame(3, {set("ph12"), link("escapeway", "s20")})};
}

Action wayOut() {
    // Until ph12 is set the clip stays on frame 1. From frame 2 on Back is held, so the player
    // can't leave between the opened way and the win.
    return {
        atFrame(1, when("ph12", frame(2))),
        atFrame(2, {hold(Guard::backButton), reveal("bigway", frame(3))}),
        atFrame(3, win()),
    };
}

// Its order is on the slipper's sole.
Action bagLock() {
    // The gate ph2 is the slipper turned over, and freefun(2) matches the slipper's number among
    // the clues.
    return sequencePuzzle({.count = 4, .order = inOrder(4), .wrongPress = WrongPress::resetsAndStays},
                          {.armAfter = 100ms,
                           .gate = "ph2",
                           .interstitial = Interstitial::afterActions,
                           .onSolved = {set("openbag"), freefun(2), goTo("s3")}});
}

// Their order comes out on the paper. They stand in the row 3 2 1 4 5, so each lights its neighbours.
Action wallTiles() {
    // The lists in alsoLit go by tile number, not by place in the row. Tile 1 stands between 2 and
    // 4 and so comes first with {2, 4}; tile 3 is at the end and has just 2 beside it. Solving
    // sends s1 to frame 5, where middleTile takes over.
    return sequencePuzzle({.count = 5,
                           .order = inOrder(5),
                           .wrongPress = WrongPress::ignored,
                           .alsoLit = {{2, 4}, {3, 1}, {2}, {1, 5}, {4}}},
                          {.armAfter = 100ms,
                           .gate = "ph24",
                           .interstitial = Interstitial::afterActions,
                           .onSolved = {set("openclick"), freefun(3), frame("s1", 5)}});
}

Action middleTile() {
    // The change to s9 hangs on the end of the play, so the tile is seen opening first. Frame 19
    // is also the rest that level5.cpp restores for openclick, so both views agree.
    return {blink(Guard::animationBlocker), atFrame(5, play({.to = 19, .guard = Guard::none, .then = goTo("s9")}))};
}

// Its code is on the note.
Action drawerLock() {
    return dialLock({.dials = "z", .answer = {6, 8, 9, 7}}, {.armAfter = 300ms,
                                                             .gate = "ph9",
                                                             .solveAfter = 300ms,
                                                             .interstitial = Interstitial::afterActions,
                                                             .onSolved = {set("opennumber"), freefun(1), goTo("s1")}});
}

Action zippedBag() {
    // ph5 is set on frame 7, one before the steps end, while the icon's state for it is frame 8,
    // the open bag.
    return {
        opensOn(1, "bags", "ph3"), opensOn(2, "bags1", "ph4"),   atFrame(3, steps({.to = 8})),
        atFrame(7, set("ph5")),    atFrame(8, offer("object8")),
    };
}

}  // namespace

Classes classes() {
    // One action serves the four outer tiles; the middle one blinks too but has its opening to
    // play as well.
    const Action outerTile = blink(Guard::animationBlocker);
    // The keys are the clips' class names and have to stay as they are, however odd. A display
    // copy repeats the frame of its working clip but has pictureOf in place of offer: frame 18
    // shows object4 in the copy and hands it out in the pot.
    return {
        {"asdfdsfds_1901", pots()},
        {"adsfds_1748", cupboard()},
        {"ert7_2269", atFrame(3, offer("object5"))},
        {"clip_100036_821", atFrame(2, offer("object7"))},
        {"_mbnnm_nm_491", atFrame(2, offer("object12"))},
        {"dsfdsfd_1884", photoFrame()},
        {"dsfdas_1890", atFrame(5, offer("object14"))},
        {"gdfh_1765", atFrame(19, offer("object10"))},
        {"ghhr_1769", conditionerFromAfar()},
        {"dsfdasfdsfd_1906", wayOut()},
        {"Symbol15copy3_1914", screw(4)},
        {"dfgdge_1916", screw(5)},
        {"lo_1918", screw(6)},
        {"dfgddf_1920", screw(7)},

        // Puzzles
        {"colorpuz", bagLock()},
        {"puzzlee1", drawerLock()},
        {"puzzlee2", ballWheel()},
        {"Symbol5copy5_27", target("hitobj9")},
        {"clickpuz", wallTiles()},
        {"sdaad_1896", middleTile()},
        {"adsds_1768", outerTile},
        {"dsdssd_1767", outerTile},
        {"adsad_1764", outerTile},
        {"dsfasd_1763", outerTile},

        // Panel contents
        {"fgf_1828", container("chappel1", "ph2")},
        {"rtyghe_1835", workedOn("hitobj3", 8, offer("object6"))},
        {"htfh_1831", zippedBag()},
        {"gfhcopy2_1851", container("redbag1", "ph6", "object9")},
        {"rgetge_1840", {container("chainballs", "ph7"), atFrame(2, forEach("object", balls, lastBall, offer))}},
        {"hjmmhj_1854", container("symballs", "ph8", "object11")},
        {"fer_1857", container("clues", "ph9")},
        {"fgbgf_1860", container("box1", "ph10", "object13")},
        {"Symbol74_1864", container("roseframe1", "ph15", "object15")},
        {"draws", rubbing()},

        // Display copies, on the main view and in the bar
        {"asdfdsfdscopy_1739", atFrame(18, pictureOf("object4"))},
        {"Symbol18copy2_1742", atFrame(2, pictureOf("object12"))},
        {"dsfdsfd_1758", behindThePhoto()},
        {"dsfdas_1761", atFrame(5, pictureOf("object14"))},
        {"fdswf_1792", atFrame(2, forEach("object", balls, lastBall, pictureOf))},
        {"ghnjtg_1770", {}},  // a screw, which only shows whether it is out
    };
}

}  // namespace doors::rooms::level5
