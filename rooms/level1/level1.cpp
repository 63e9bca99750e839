// The bedroom's profile, flags, views and items.
#include "rooms/level1/level1.h"

namespace doors::rooms::level1 {

namespace {

// Builds the bedroom's plan out of small helpers, which plan() joins into one static object. The
// flags are the state that its parts share: solving and using things sets them, and the restore
// helpers turn them back into clip frames. The main view, the close-ups and the neighbour clips
// call the same helpers, so one flag shows alike wherever its object is drawn. withNeighbours()
// extends the clip behaviours from classes() with these copies before they go into the plan.
std::vector<FlagRow> flags() {
    return {
        {"ini", "the bar has been set up"},
        {"ph1", "the side table's drawer is open"},
        {"ph2", "the bedside drawer is open"},
        {"ph3", "the pillow is lifted"},
        {"ph4", "the ring has opened its compartment"},
        {"ph5", "the cabinet stands open"},
        {"ph6", "the computer is plugged in"},
        {"ph7", "the computer is on"},
        {"ph8", "the photo's glass is off"},
        {"ph9", "the photo is wiped: the password has been seen"},
        {"ph10", "the bundle is unrolled"},
        {"ph11", "its pocket is cut open"},
        {"ph12", "the first-aid box is open"},
        {"ph13", "the gift box is open"},
        {"ph14", "the ring case is unscrewed"},
        {"ph15", "the password is accepted: the cabinet's code is on the screen"},
        {"ph16..18", "a book stands in the shelf's gap 1, 2, 3"},
        {"ph19", "the books have uncovered the shelf's tiles"},
        {"ph20", "the tiles are in order"},
        {"ph21", "the door is open"},
        {"ph25", "the emptied cabinet has been shut again"},
    };
}

// Restores that several views share.
Action computer() {
    // Keep the rows in the order of progress. A computer that is on is plugged in too, so both
    // flags can hold at once.
    return restore("system", {{3, "ph6"}, {5, "ph7"}});
}

// The frame for a cabinet shut again differs by clip: the main view passes 1, the close-ups and
// the neighbour copy pass 3. The second row also asks for ph5 to be off, so the two rows cannot
// both match: ph5 gives frame 2, and ph25 without ph5 gives the passed frame.
Action cabinet(int shutAgainFrame) {
    return {restore("rdoor_mc", {{2, "ph5"}, {shutAgainFrame, {"ph25", no("ph5")}}}),
            restore("rdoor_mc.rkey_mc", 3, "ph4")};
}

// The three gaps are independent. With ph16 and ph18 on and ph17 off, the first and third books
// stand and the second gap stays empty.
Action placedBooks() {
    return {restore("dr_mc.b1_mc", 2, "ph16"), restore("dr_mc.b2_mc", 2, "ph17"), restore("dr_mc.b3_mc", 2, "ph18")};
}

// Serves the views that merely show the shelf. The close-up s5 does not use it, because there the
// books are placed and then tested.
Action shelfCopy() {
    return {placedBooks(), restore("dr_mc", {{2, "ph19"}, {4, "ph20"}})};
}

Action pillow() {
    return restore("bed.pil_mc", 2, "ph3");
}

Action door() {
    return restore("kdr_mc", 3, "ph21");
}

/// A close-up's neighbours put themselves in the state that the flags call for.
Classes withNeighbours(Classes classes) {
    // insert does not replace an entry that is already there, so these names must differ from the
    // ones that classes() returns.
    classes.insert({
        {"bedNearby", pillow()},
        {"bedsideNearby", {restore("lck_mc", 2, "ph2"), pictureOf("book1"), pictureOf("object2")}},
        {"computerNearby", computer()},
        {"deskNearby", {computer(), shelfCopy()}},
        {"cabinetNearby", cabinet(3)},
        {"doorNearby", door()},
        {"sideTableNearby", pictureOf("object3")},
        {"toolboxNearby", pictureOf("object4")},
    });
    return classes;
}

// Two clips in bigtable differ by one letter: lock_mc follows ph1, the side table, and lck_mc
// follows ph2, the bedside drawer. The hotspots leave out s9, s10 and s11; s1 links to the first
// two.
MainView mainView() {
    return {
        .label = "pg1",
        .hotspots = {"s5", "s4", "s8", "s2", "s7", "s3", "s1", "s6"},
        .restore = {restore("bigtable.lock_mc", 2, "ph1"), restore("bigtable.lck_mc", 2, "ph2"), pillow(),
                    pictureOf("book1"), pictureOf("object2"), pictureOf("object3"), pictureOf("object4"), computer(),
                    cabinet(1), shelfCopy(), door()},
    };
}

std::vector<CloseUp> closeUps() {
    // In s1 the way to the lock ends on ph5 or ph25, because a cabinet shut again has ph5 off and
    // ph5 alone would bring the lock back. In s5 an uncovered shelf goes straight to frame 2;
    // otherwise the books are put in their gaps first, since booksTest() looks at whether all
    // three stand there.
    return {
        {"s1", "pg1", {linkUntil("hit1s1", "s9", anyOf({"ph5", "ph25"})), link("hit2s1", "s10"), cabinet(3)}},
        {"s2", "pg1", {restore("table1.lck_mc", 2, "ph2"), offer("book1"), offer("object2")}},
        {"s3", "pg1", offer("object4")},
        {"s4", "pg1", pillow()},
        {"s5", "pg1", when("ph19", frame("dr_mc", 2), after(10ms, {placedBooks(), in("dr_mc", booksTest())}))},
        {"s6", "pg1", door()},
        {"s7", "pg1", computer()},
        {"s8", "pg1", {offer("object3"), restore("table.lock_mc", 2, "ph1")}},
        {"s9", "pg1"},  // the cabinet's lock
        {"s10", "pg1", cabinet(3)},
        {"s11", "pg1"},  // the keyboard
    };
}

Inventory inventory() {
    // The count reaches the highest number in Item, 14, although that enum skips 9 and 11. The
    // three books share the one item number 1, so they are told apart by their pieces and not by
    // item.
    return {
        .itemCount = 14,
        .heldItemMode = true,
        .stack = Stack{.item = books,
                       .pieces = {{"book1", "bk1"}, {"book2", "bk2"}, {"book3", "bk3"}},
                       .counter = "bookcount",
                       .completeFlag = "",
                       .takenCounter = "bkcnt",
                       .hoverWord = "Book"},
    };
}

Examining examining() {
    // The digits in the last field of a row agree with Item: n14 is the power cable, n5 the cotton
    // wad, n13 the ring case and n12 the ring. Renumbering an item means changing these strings
    // too. The photo has no such field; the keyboard uses it up when the password is accepted.
    return {
        .motion = PanelMotion::instant,
        .openPlace = {564.6, 322.7},
        .closeSelection = CloseSelection::unlit,
        .closeTrigger = Input::press,
        .panels = {{photo, "panel1_mc", "close1", {{2, "ph8"}, {5, "ph9"}}},
                   {bundle, "panel2_mc", "close2", {{2, "ph10"}, {4, "ph11"}}, "n14"},
                   {firstAidBox, "panel3_mc", "close3", {{2, "ph12"}}, "n5"},
                   {giftBox, "panel4_mc", "close4", {{2, "ph13"}}, "n13"},
                   {ringCase, "panel5_mc", "close5", {{2, "ph14"}}, "n12"}},
    };
}

}  // namespace

const RoomPlan& plan() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the helpers above run once.
    static const RoomPlan bedroom{
        .level = 1,
        .names = {.panelBlocker = "panel_mc",
                  .animationBlocker = "",
                  .panelOpenFlag = "panel",
                  .startFlag = "gamestart"},
        .flags = flags(),
        .mainViews = {mainView()},
        .closeUps = closeUps(),
        .navigation = {.backMode = BackMode::wall},
        .onStart = {set("ini"), hide("invent_mc")},
        .inventory = inventory(),
        .examining = examining(),
        .animationGuard = Guard::backButton,
        .classes = withNeighbours(classes()),
        .ending = {.endView = "endpage", .order = WonOrder::delayFirst},
    };
    return bedroom;
}

}  // namespace doors::rooms::level1
