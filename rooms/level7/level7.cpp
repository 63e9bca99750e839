// The attic's profile, flags, views and items.
#include "rooms/level7/level7.h"

namespace doors::rooms::level7 {

namespace {

// Describes the attic as data: its flags, close-ups, inventory and examining panels, which plan()
// joins with the clip classes from clips.cpp. Using an item starts a clip; the clip's frames and
// the puzzles set flags; close-ups, icons and clues then read those flags to show how far the
// player has come. Nothing here checks a flag's name against this list, so a renamed flag must be
// changed in each table that uses it, and in clips.cpp.
std::vector<FlagRow> flags() {
    return {
        {"use1", "the mattress is cut open"},
        {"use2", "the switch box's cover is off"},
        {"use3", "the table's drawer is unlocked"},
        {"use4", "the batteries have gone to the remote control"},
        {"use5", "the television is on standby"},
        {"use6", "the bulb is in the lamp"},
        {"use7", "the cabinet's shutter is up"},
        {"use8", "the casket is unlocked"},
        {"use9", "the door is unlocked"},
        {"open1", "the running light is solved"},
        {"open2", "the switch box's tiles are in order"},
        {"open4", "the pink box is open"},
        {"open5", "the trunk is open"},
        {"open6", "the colour grid is solved"},
        {"gap", "the table's drawer is open"},
        {"gap1", "the remote control's panel has been made"},
        {"gap2", "its lid is off"},
        {"gap3", "its batteries are in"},
        {"gap4", "the television is on"},
        {"gap5", "it shows the pink box's code"},
        {"gap6", "the lamp is lit: its shade shows the trunk's code"},
        {"gap7", "the note is unfolded"},
        {"gap10", "the casket is open"},
        {"gap11", "the leaflet is unfolded"},
        {"a7", "the dead remote control has left the bar"},
        {"a11", "the casket has left the bar"},
        {"fr1", "the note has left the bar"},
        {"fr6", "the leaflet has left the bar"},
    };
}

// Each row names a view, the view that lies behind it, and what is set up on entry. The locks and
// the colour grid go back to the close-up they belong to, such as zoom18 to zoom17. zoom11 names
// no target because the table's own frame 1 arms hitstobj3. In zoom2 the target ends with use6,
// but the lamp is restored by gap6, which the bulb sets only on reaching frame 3.
std::vector<CloseUp> closeUps() {
    return {
        {"zoom2", "bg1", {offer("thing1"), offer("thing11"), targetUntil("hitstobj6", "use6"), lampState()}},
        {"zoom4", "bg1", {targetUntil("hitstobj1", "use1"), bedState()}},
        {"zoom8", "bg1", {targetUntil("hitstobj7", "use7"), restore("grn", {{2, "use7"}, {3, "open1"}})}},
        {"zoom10", "bg1", {targetUntil("hitstobj2", "use2"), switchBoxState()}},
        {"zoom11", "bg1", restore("tab1", 2, "gap")},
        {"zoom13", "bg1", offer("thing7")},
        {"zoom15", "bg1", {targetUntil("hitstobj5", "use5"), televisionState("tv"), tableCopyState("teb")}},
        {"zoom16", "zoom15", televisionState("tv1")},  // the colour grid
        {"zoom17", "bg1", {clickLinkUntil("ccc", "zoom18", "open4"), restore("pink", 2, "open4")}},
        {"zoom18", "zoom17"},  // the lock of four digits
        {"zoom21", "bg1", {clickLinkUntil("ccc1", "zoom22", "open5"), restore("bx", 2, "open5")}},
        {"zoom22", "zoom21"},  // the lock of four suits
        {"zoom23", "bg1", clickLink("vvv", "zoom24")},
        {"zoom24", "bg1", targetUntil("hitstobj9", "use9")},
    };
}

// A use's number ties together its target and its flag: the knife is use 1, so zoom4 offers
// hitstobj1 until use1 is set. The batteries start their clip at 3, past the frame where the
// remote control waits for them. The clues' numbers, 1 and 6, are those that the running light and
// the colour grid pass to freefun when solved; they are not the numbers of the panels, 11 and 13.
Inventory inventory() {
    return {
        .itemCount = 13,
        .arrowStartAlpha = 0.58,
        .highlight = Highlight::pairGlow,
        .uses = {starts(knife, 1, "bed"), starts(screwdriver, 2, "sw"), starts(silverKey, 3, "tab1"),
                 starts(batteries, 4, "panel7.obj7", 3), starts(remote, 5, "tv"), starts(bulb, 6, "bulb"),
                 starts(greenKey, 7, "grn"), starts(brassKey, 8, "panel10.obj10"),
                 starts(doorKey, 9, "door.door1", 2, interAdFun())},
        .clues = {{1, note, "fr1", "open1"}, {6, leaflet, "fr6", "open6"}},
    };
}

// A content keeps its frame while its panel is shut, so a close has only the icon to set.
Examining examining() {
    // The remote control and the casket are used up when what they hold is taken, thing8 and
    // thing12, hence th8 and th12. The note and the leaflet have no such condition here, as their
    // flags for leaving the bar, fr1 and fr6, stand with the clues in inventory(). The icon frames
    // repeat the stops of the contents: the casket sets gap10 on its frame 3, and its icon shows 3
    // for gap10.
    return {
        .awayPlace = Point{-1789.4, 353.7},
        .panels = {{.item = deadRemote,
                    .clip = "panel7",
                    .closeButton = "close7",
                    .iconStates = {{2, "gap2"}, {5, "gap3"}},
                    .usedUpWhen = "th8",
                    .onceFlag = "a7",
                    .openPlace = Point{531.75, 346.4}},
                   {.item = casket,
                    .clip = "panel10",
                    .closeButton = "close10",
                    .iconStates = {{3, "gap10"}},
                    .usedUpWhen = "th12",
                    .onceFlag = "a11",
                    .openPlace = Point{535.55, 342}},
                   {.item = note, .clip = "panel11", .closeButton = "close11", .openPlace = Point{539.75, 342}},
                   {.item = leaflet, .clip = "panel13", .closeButton = "close13", .openPlace = Point{549.8, 342}}},
    };
}

}  // namespace

// The main view lists no restores, since the display copies in classes() bring its clips up to
// date. Its hotspots leave out zoom16, zoom18, zoom22 and zoom24, which are reached by links from
// within other close-ups.
const RoomPlan& plan() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The prefix "th" gives the pick-up flags their names, such as th2 for thing2, which
    // bedState() reads.
    static const RoomPlan attic{
        .level = 7,
        .names = {.bar = "storagedevice",
                  .icon = "stobj",
                  .nextBlocker = "nhit",
                  .previousBlocker = "phit",
                  .panelBlocker = "panel_stop_mc",
                  .pickUpFlag = "th",
                  .startFlag = "gamestart"},
        .flags = flags(),
        .mainViews = {{.label = "bg1",
                       .hotspots = {"zoom2", "zoom4", "zoom13", "zoom8", "zoom10", "zoom11", "zoom15", "zoom17",
                                    "zoom21", "zoom23"}}},
        .closeUps = closeUps(),
        .startDelay = 10ms,
        .inventory = inventory(),
        .examining = examining(),
        .classes = classes(),
        .ending = {.winGuard = {Guard::animationBlocker, Guard::panelBlocker, Guard::backButton}, .firstDelay = 0ms},
    };
    return attic;
}

}  // namespace doors::rooms::level7
