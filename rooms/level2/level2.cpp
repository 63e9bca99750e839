// The terraced house's profile, flags, views and panels.
#include "rooms/level2/level2.h"

namespace doors::rooms::level2 {

namespace {

// The names are plain strings that the restores here, the clips and the locks must spell alike: a
// clip sets "ph1" when its drawer opens, and a view reads "ph1" to show it open again. A new flag
// needs its row here and the same name at both ends.
std::vector<FlagRow> flags() {
    return {
        {"ph1", "the lamp table's drawer is open"},
        {"ph2", "the mug's lid is off"},
        {"ph3", "the vacuum cleaner's hatch is open"},
        {"ph4", "the sideboard is unlocked"},
        {"ph5", "the kettle is by the cup"},
        {"ph6", "the cup is hot: the safe's code has been seen"},
        {"ph7", "the wardrobe is open"},
        {"ph8", "the safe's code has been typed"},
        {"ph9", "the safe is open"},
        {"ph20", "the bowl is filled with water"},
        {"ph21", "the powder has freed the red key"},
        {"ph22", "the book is open: the first half of the door's code has been seen"},
        {"ph23", "the parcel is open"},
        {"ph24", "the handbag is open"},
        {"ph25", "the spoon has fetched the key out of the horn"},
        {"ph26", "the pencil has sprung the hall table's catch"},
        {"ph27", "the hall table's drawer is open"},
        {"ph28", "the cupboard under the stairs is open"},
        {"ph29", "the drawer under the gramophone is open"},
        {"ph30", "the fuse box is open"},
        {"ph31", "the door's electric lock is open"},
        {"ph32", "the tape on the door is cut"},
        {"ph33", "the yellow box is open"},
        {"ph34", "the door's red lamp is lit"},
        {"ph35", "the card lies on the cloth: the second half of the door's code has been seen"},
        {"ph36", "the door's keypad is solved, and its green lamp lit"},
        {"ph37", "the door is open"},
        {"ph38", "the parcel's tape is off"},
        {"ph39", "the pencil is out of the catch again"},
        {"ph40", "the door's code has been typed"},
        {"lav", "the power is on"},
        {"ini", "the bar has been set up"},
    };
}

/// The front door's restore. Its own frame scripts carry it on from frame 5.
Action fufn() {
    // Frame 5 is enough because frontDoor() moves on from there by itself: with ph32 set it passes
    // to 7, and with ph37 set as well from 7 to 9. The green lamp needs a restore of its own, as
    // frontDoor() sees only to the red one.
    return {restore("finaldr", 5, "ph31"), restore("finaldr.green", 2, "ph36")};
}

// The table stands under a different holder in each place, "tablema" on the wall and "table1" in
// the close-ups, so just the first part of the path changes.
Action hallTable(const std::string& holder) {
    // The rows go from the earlier state to the later one. ph26 stays set when the pencil comes
    // out and ph39 joins it, so with both set the table must show frame 4 and not 3.
    return restore(holder + ".table2.table3", {{3, "ph26"}, {4, "ph39"}});
}

std::vector<MainView> walls() {
    // A restore has to name a frame on which the clip's own script rests: the lamp table's drawer
    // stops at 2, while the sideboard, opened with a key, stops at 4. Paths count from the view,
    // so "table1.up1" is the sideboard on pg1 but the drawer under the gramophone on pg2.
    return {
        {.label = "pg1",
         .hotspots = {"s1", "s2", "s3", "s5", "s8", "s9", "s10"},
         .arrow = ViewArrow{"backbutton", "pg2"},
         .restore = {pictureOf("object1"), pictureOf("object5"), pictureOf("object6"), restore("table1.up1", 4, "ph4"),
                     restore("berow1.berow2", 2, "ph7"), restore("table.drw1", 2, "ph1"), restore("ybox1", 2, "ph33")}},
        {.label = "pg2",
         .hotspots = {"s12", "s11", "s13", "s15", "s17", "s18", "s19", "s16"},
         .arrow = ViewArrow{"pre_btn", "pg1"},
         .restore = {restore("mug", 2, "ph2"), pictureOf("object2"), restore("vaccum1", 2, "ph3"),
                     restore("step1.door1", 4, "ph28"), restore("horn1", 4, "ph25"), hallTable("tablema"),
                     restore("table1.up1", 2, "ph29"), restore("box1", 4, "ph30"), fufn()}},
    };
}

std::vector<CloseUp> closeUps() {
    // s4, s7, s14 and s20 are missing from the walls' hotspots because other close-ups lead to
    // them. Solving s4, s7 or s14 sets a flag and then goes to s3, s5 or s13, where a restore or a
    // clip reads that flag and shows the result. In s13 the restore to frame 6 follows
    // hallTable(), which on its own would leave the opened drawer at frame 4.
    return {
        {"s1", "pg1", offer("object1")},
        {"s2", "pg1", restore("table.drw1", 2, "ph1")},
        {"s3", "pg1", {linkUntil("hits3", "s4", "ph33"), restore("ybox1", 2, "ph33")}},
        {"s4", "pg1"},  // the yellow box's dial
        {"s5", "pg1", restore("berow1.berow2", 2, "ph7")},
        {"s7", "pg1"},  // the safe's keypad
        {"s8", "pg1", offer("object5")},
        {"s9", "pg1", offer("object6")},
        {"s10", "pg1", {pictureOf("object6"), restore("table1.up1", 4, "ph4")}},
        {"s11", "pg2", restore("mug", 2, "ph2")},
        {"s12", "pg2", restore("horn1", 4, "ph25")},
        {"s13",
         "pg2",
         {offer("object2"), linkUntil("hits13", "s14", "ph27"), hallTable("table1"),
          restore("table1.table2.table3", 6, "ph27")}},
        {"s14", "pg2", hallTable("table1")},
        {"s15", "pg2", restore("step1.door1", 4, "ph28")},
        {"s16", "pg2", restore("vaccum1", 2, "ph3")},
        {"s17", "pg2", restore("up1", 2, "ph29")},
        {"s18", "pg2", restore("box1", 4, "ph30")},
        {"s19", "pg2", {link("hits19", "s20"), fufn()}},
        {"s20", "pg2", {hideWhen("text1", "lav"), fufn()}},
    };
}

Examining examining() {
    // The frame and flag pairs let a panel open again where its clip came to rest: the bowl at 6
    // once ph20 is set and at 11 once ph21 is, past the pouring in between. "n13", "n15" and "n14"
    // carry the numbers of the items found inside: the red key, the craft knife and the snapshot.
    return {
        .motion = PanelMotion::instant,
        .openPlace = {471.7, 288.3},
        .closeSelection = CloseSelection::unlit,
        .closeTrigger = Input::press,
        .panels = {{bowl, "panel1_mc", "close1", {{6, "ph20"}, {11, "ph21"}}, "n13"},
                   {book, "panel2_mc", "close2", {{2, "ph22"}}},
                   {cup, "panel3_mc", "close3", {{2, "ph5"}, {4, "ph6"}}},
                   {parcel, "panel4_mc", "close4", {{2, "ph23"}}, "n15"},
                   {handbag, "panel5_mc", "close5", {{2, "ph24"}}, "n14"},
                   {snapshot, "panel6_mc", "close6"},
                   {cloth, "panel7_mc", "close7", {{2, "ph35"}}}},
    };
}

}  // namespace

const RoomPlan& plan() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The named fields must keep the order in which RoomPlan declares them, or the
    // initialiser does not compile.
    static const RoomPlan terracedHouse{
        .level = 2,
        .names = {.panelBlocker = "panel_mc",
                  .animationBlocker = "",
                  .panelOpenFlag = "panel",
                  .startFlag = "gamestart"},
        .flags = flags(),
        .mainViews = walls(),
        .closeUps = closeUps(),
        .navigation = {.backMode = BackMode::wall},
        .onStart = set("ini"),
        .inventory = {.itemCount = 20, .heldItemMode = true},
        .examining = examining(),
        .animationGuard = Guard::backButton,
        .classes = classes(),
        .ending = {.endView = "endpage"},
    };
    return terracedHouse;
}

}  // namespace doors::rooms::level2
