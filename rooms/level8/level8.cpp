// The house's profile, flags, views and items.
#include "rooms/level8/level8.h"

namespace doors::rooms::level8 {

namespace {

// These names are plain strings, repeated in clips.cpp, the close-ups, the clues and the panels.
// The compiler cannot catch a mismatch, so a renamed flag must be changed in each place.
std::vector<FlagRow> flags() {
    return {
        {"use1..8", "the use pair on that target has happened"},
        {"open1..6", "the cabinet, table, bureau, roll-top desk, settle, door is unlocked"},
        {"gap", "the parcel is open"},
        {"gap1", "the card is unfolded: the charms' order has been seen"},
        {"gap2", "the notebook is open: the settle's numbers have been seen"},
        {"gap3", "the television has shown its empty battery bay"},
        {"gap4", "it has its battery"},
        {"gap5", "it has its memory card"},
        {"gap78", "it is switched on"},
        {"gap7", "it shows the door's number"},
        {"gap6", "the tin is open"},
        {"gap8", "the lamp has shown its signs"},
        {"gap9", "the wall light has shown its arrows"},
        {"a4", "the emptied parcel has left the bar"},
        {"a11", "the emptied tin has left the bar"},
        {"fr3", "the card has left the bar"},
        {"fr5", "the notebook has left the bar"},
        {"fr6", "the television has left the bar"},
    };
}

// The display copies follow the flags by themselves, so a restore names only the clips that work in its view.
MainView mainView() {
    // zoom4 and zoom16 also hang on bg1 but are left out here, because links inside other views,
    // wire and clk, lead to them.
    return {"bg1", {"zoom20", "zoom3", "zoom5", "zoom11", "zoom21", "zoom8", "zoom1", "zoom15", "zoom25", "zoom22"}};
}

// A restore goes straight to the frame where the clip's steps end in clips.cpp: 9 for radio, 3 for
// lamp, 5 for bulb, 4 for tiles. If a last frame changes there, the number here must follow. A
// row's second name is the view that it hangs on, so a lock belongs to its piece of furniture.
std::vector<CloseUp> closeUps() {
    return {
        {"zoom1", "bg1", {clickLinkUntil("ccc", "zoom2", "open1"), restore("sw", 2, "open1")}},
        {"zoom2", "zoom1"},  // the cabinet's tiles
        {"zoom3", "bg1", {targetUntil("hitstobj1", "use1"), restore("radio", 9, "use1")}},
        {"zoom4", "bg1", restore("rad", 9, "use1")},
        {"zoom5", "bg1", {targetUntil("hitstobj2", "use2"), restore("lamp", 3, "use2")}},
        {"zoom8", "bg1", {clickLinkUntil("ccc1", "zoom9", "open2"), restore("table", 2, "open2")}},
        {"zoom9", "zoom8"},  // the table's lock
        {"zoom11",
         "bg1",
         {clickLinkUntil("ccc2", "zoom18", "open4"), restore("desk1", 2, "open4"),
          clickLinkUntil("ccc3", "zoom13", "open3"), restore("desk2", 2, "open3")}},
        {"zoom13", "zoom11"},  // the bureau's charms
        {"zoom15", "bg1", {targetUntil("hitstobj3", "use3"), restore("bulb", 5, "use3")}},
        {"zoom16", "bg1", restore("df", 4, "use3")},
        {"zoom18", "zoom11"},  // the roll-top's lock
        {"zoom20", "bg1", restore("chairs", 2, "open5")},
        {"zoom21", "bg1", {offer("thing9"), offer("thing13")}},
        {"zoom22", "bg1", {targetUntil("hitstobj7", "use7"), restore("tiles", 4, "use7")}},
        {"zoom25", "bg1", {clickLink("ccc4", "zoom27"), restore("door", 2, "open6")}},
        {"zoom27", "zoom25"},  // the door's lock
    };
}

// The number of a use pair is that of its target and flag: the screwdriver's 1 goes with hitstobj1
// and use1. The memory card's target, hitstobj6, is armed on frame 2 of obj12, so the battery has
// to go in first. A clue's number is the argument of freefun in the lock that it serves: puzp3
// sets open3 and calls freefun(3) for the card.
Inventory inventory() {
    return {
        .itemCount = 13,
        .arrowStartAlpha = 0.58,
        .highlight = Highlight::pairGlow,
        .uses = {starts(screwdriver, 1, "radio"), starts(wire, 2, "lamp"), starts(bulb, 3, "bulb"),
                 starts(scissors, 4, "panel4.obj4"), starts(battery, 5, "panel12.obj12"),
                 starts(memoryCard, 6, "panel12.obj12", 3), starts(hammer, 7, "tiles"),
                 starts(tinKey, 8, "panel11.obj11")},
        .clues = {{3, card, "fr3", "open3"}, {5, notebook, "fr5", "open5"}, {6, television, "fr6", "open6"}},
    };
}

// The item's number makes the names: card is 3, so its clip is panel3 and its button close3.
// Renumbering Item would break these and paths such as panel4.obj4. The four fields set here
// overwrite what the row holds.
Panel panel(Item item, Point openPlace, Panel row) {
    row.item = item;
    row.clip = numbered("panel", item);
    row.closeButton = numbered("close", item);
    row.openPlace = openPlace;
    return row;
}

// A close leaves the contents alone: they keep their frames, and a step that is under way must reach its own.
Examining examining() {
    // An icon state pairs a frame with the flag that brings it. The parcel is used up on th7,
    // because its open frame offers thing7, and the tin on th12 for thing12.
    return {
        .awayPlace = Point{-1789.4, 353.7},
        .panels = {panel(card, {537.9, 343.9}, {.iconStates = {{2, "gap1"}}}),
                   panel(parcel, {551.2, 343.9}, {.iconStates = {{5, "gap"}}, .usedUpWhen = "th7", .onceFlag = "a4"}),
                   panel(notebook, {551.2, 332.6}, {.iconStates = {{2, "gap2"}}}),
                   panel(tin, {543.2, 330.4}, {.iconStates = {{6, "gap6"}}, .usedUpWhen = "th12", .onceFlag = "a11"}),
                   panel(television, {505.9, 332.6},
                         {.iconStates = {{1, "gap3"}, {2, "gap4"}, {4, "gap5"}, {5, "gap78"}, {8, "gap7"}}})},
    };
}

}  // namespace

// The plan is built on the first call and kept until the program ends, so the reference stays
// valid and allRooms() can hold its address.
const RoomPlan& plan() {
    static const RoomPlan house{
        .level = 8,
        .names = {.bar = "storagedevice",
                  .icon = "stobj",
                  .nextBlocker = "nhit",
                  .previousBlocker = "phit",
                  .panelBlocker = "panel_stop_mc",
                  .pickUpFlag = "th",
                  .startFlag = "gamestart"},
        .flags = flags(),
        .mainViews = {mainView()},
        .closeUps = closeUps(),
        .startDelay = 10ms,
        .inventory = inventory(),
        .examining = examining(),
        .classes = classes(),
        .ending = {.winGuard = {Guard::animationBlocker, Guard::backButton, Guard::panelBlocker},
                   .firstDelay = 0ms,
                   .secondDelay = 200ms},
    };
    return house;
}

}  // namespace doors::rooms::level8
