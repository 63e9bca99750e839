// The bedroom's furniture, its display copies and the contents of its panels.
#include "rooms/framework/families.h"
#include "rooms/level1/level1.h"

namespace doors::rooms::level1 {

namespace {

/// A drawer or pillow that opens at a press on the whole of it.
Action opens(const std::string& part, const std::string& flag) {
    // The second frame belongs to the part itself, not to the clip that holds it.
    return reveal(part, {set(flag), frame(part, 2)});
}

// Each frame is a stage of the repair: the cable leads to 2, which steps on to 3 and sets ph6, and
// powr_mc leads to 4, which steps on to 5 and sets ph7. Frame 3 skips to 5 if ph7 is already set.
// Frame 5 links to s11 until ph15 is set, then gives way to frame 6.
Action computer() {
    return {
        atFrame(1, accept({.part = "comp1_mc", .item = powerCable, .then = frame(2)})),
        atFrame(2, steps({.to = 3, .sets = "ph6"})),
        atFrame(3, when("ph7", frame(5), reveal("powr_mc", frame(4)))),
        atFrame(4, steps({.to = 5, .delay = 200ms, .sets = "ph7"})),
        atFrame(5, when("ph15", frame(6), link("hits", "s11"))),
    };
}

Action cabinet() {
    // A press clears the highlights in any case, but the door shuts only with n8 set. Clearing ph5
    // then matters to cabinetLock(), which arms only while that flag is unset.
    const Action shut{clearHighlights(), when("n8", {clear("ph5"), set("ph25"), frame(3)})};
    return atFrame(2, {offer("object8"), onPress("closedr", shut)});
}

Action ringCompartment() {
    // The ring is accepted only while ph4 is unset, and the steps that follow set that flag before
    // book3 is offered at frame 3.
    return {
        atFrame(1, accept({.part = "ring", .item = ring, .needs = no("ph4"), .then = frame(2)})),
        atFrame(2, steps({.to = 3, .sets = "ph4"})),
        atFrame(3, offer("book3")),
    };
}

Action cabinetLock() {
    // The right dials do nothing until ph15 is set, the flag that also moves the computer to its
    // last frame. Solving sets ph5, so a lock made anew after that stays unarmed until the cabinet
    // clears it.
    return dialLock({.answer = {3, 2, 7, 6, 5, 1}}, {.armAfter = 300ms,
                                                     .armedWhile = no("ph5"),
                                                     .gate = "ph15",
                                                     .solveAfter = 100ms,
                                                     .interstitial = Interstitial::atSolvingTest,
                                                     .onSolved = {set("ph5"), goTo("s1")}});
}

// One of three gaps, each closed by its own flag. A gap takes a piece only while bkcnt is 3. The
// item is not used up here, since the other gaps need it too; booksTest() does that once all are
// filled. The flag is set before the delayed test, which reads it.
Action bookGap(const std::string& part, const std::string& flag) {
    return when(no(flag), accept({.part = part,
                                  .item = books,
                                  .needs = equals("bkcnt", 3),
                                  .then = {spendPiece(), set(flag), frame(part, 2), after(100ms, booksTest())},
                                  .usesUp = false}));
}

Action shelf() {
    // Tile d1 must show frame 3, d5 frame 9, and so on. With no delays given, the board arms as
    // soon as its frame is shown, and the exchange that completes it sets ph20 and moves on within
    // the same press.
    const Action tiles = tileSwap({.tiles = "d",
                                   .goal = {3, 2, 1, 4, 9, 6, 5, 8, 7},
                                   .test = TileSwap::Test::afterExchange,
                                   .pickMark = softGlow},
                                  {.onSolved = {set("ph20"), frame(4)}});
    return {
        atFrame(1, {bookGap("b1_mc", "ph16"), bookGap("b2_mc", "ph17"), bookGap("b3_mc", "ph18")}),
        atFrame(2, when("ph20", frame(4), tiles)),
        atFrame(4, offer("object10")),
    };
}

// The key sets ph21 and takes the door straight from frame 1 to 3, where ky_mc becomes the way to
// endpage.
Action door() {
    return {
        atFrame(1, accept({.part = "keyx_mc", .item = doorKey, .then = {set("ph21"), frame(3)}})),
        atFrame(3, link("ky_mc", "endpage")),
    };
}

Action photoInFrame() {
    // Built apart from the frames because it starts as the result of accepting the cotton wad at
    // frame 2, not on entering a frame.
    const Action wipe = steps({.to = 7, .delay = 100ms, .guard = Guard::none, .sets = "ph9"});
    return {
        atFrame(1, reveal("fra", {set("ph8"), frame(2)})),
        atFrame(2, accept({.part = "poto", .item = cottonWad, .then = wipe, .clearsHeldFlag = false})),
    };
}

// A chain in which each frame leads to the next: a press on roll, then the scissors, then steps
// that set ph11. object14 can be taken only at the last frame.
Action rolledBundle() {
    return {
        atFrame(1, reveal("roll", {set("ph10"), frame(2)})),
        atFrame(2, accept({.part = "roll1", .item = scissors, .then = frame(3)})),
        atFrame(3, steps({.to = 4, .delay = 100ms, .guard = Guard::none, .sets = "ph11"})),
        atFrame(4, offer("object14")),
    };
}

Action screwedCase() {
    return {
        atFrame(1, accept({.part = "ringnum", .item = screwdriver, .then = {set("ph14"), frame(2)}})),
        atFrame(2, offer("object12")),
    };
}

}  // namespace

// Run after each filled gap, so it must do nothing until the last: with ph16 and ph18 set but not
// ph17, the books stay and the shelf keeps its frame. Once all three are set, frame 2 brings up
// the tiles, whatever the order of filling.
Action booksTest() {
    return when(allSet("ph", 16, 18), {set("ph19"), useUp(books), frame(2)});
}

// The room looks scripts up by these names, so a name must match its picture's class exactly, or
// the clip stays without behaviour. The display copies follow the frames of the real furniture but
// bind no presses: the shelf offers object10 at frame 4, and its copy shows the picture at that
// same frame.
Classes classes() {
    return {
        {"clip_100023_1046", opens("lock_mc", "ph1")},
        {"clip_100022_826", atFrame(2, offer("object6"))},
        {"clip_100038_1003", opens("lck_mc", "ph2")},
        {"clip_100036_821", atFrame(2, offer("object7"))},
        {"clip_100031_1016", opens("pil_mc", "ph3")},
        {"clip_100047_1018", atFrame(2, offer("book2"))},
        {"clip_100018_1042", computer()},
        {"keyboard", keyboard()},
        {"hjkjhkjk_985", cabinet()},
        {"kjkjl_994", ringCompartment()},
        {"puzzle1", cabinetLock()},
        {"dgbdffdhgf_1023", shelf()},
        {"clip_100081_1036", door()},

        // Panel contents
        {"clip_1000277copy_975", photoInFrame()},
        {"ssfgg_973", rolledBundle()},
        {"d123123_969", container("first1", "ph12", "object5")},
        {"vxzv_957", container("rbox", "ph13", "object13")},
        {"sfsf_963", screwedCase()},

        // Display copies on the main view
        {"sideDrawerCopy", atFrame(2, pictureOf("object6"))},
        {"bedsideDrawerCopy", atFrame(2, pictureOf("object7"))},
        {"fghdfcopy_833", atFrame(2, pictureOf("book2"))},
        {"jhkjhk_857", atFrame(5, when("ph15", frame(6)))},
        {"jhkkj_871", atFrame(2, pictureOf("object8"))},
        {"ghjjhjh_883", atFrame(3, pictureOf("book3"))},
        {"fgbgfhhcopy_896", {atFrame(2, shuffle("d", 9)), atFrame(4, pictureOf("object10"))}},
    };
}

}  // namespace doors::rooms::level1
