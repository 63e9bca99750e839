// The lacquer bedroom's views, and how each restores the furniture that it shows.
#include "rooms/level4/level4.h"

namespace doors::rooms::level4 {

namespace {

/// The resting frames of a piece of furniture, for its working clip and its display copies alike.
using Furniture = std::vector<FrameWhen>;

const Furniture bookStand{{2, "ph1"}, {3, "ph2", {"object3"}}};
const Furniture mirror{{4, "use1", {"object4"}}, {5, "openarrow", {"object17"}}};
const Furniture pillow{{3, "use2", {"object14"}}};
const Furniture bedDrawer{{2, "opennumber", {"object5"}}};
const Furniture flowerPot{{2, "use3"}, {5, "ph18"}, {7, "ph19"}, {9, "ph20", {"object6"}}};
const Furniture dollCase{{7, "use6"}, {8, "ph9", {"object7"}}};
const Furniture numberDoor{{2, "openflower", {"object16"}}};
const Furniture wreathDoor{{3, "opencloth", {"object21"}}};
const Furniture keyDoor{{4, "use4", {"object9"}}};
const Furniture handleDoor{{2, "use5"}, {3, "ph17"}, {4, "n10"}};
const Furniture leaves{{2, "ph13"}, {3, "ph14"}};
const Furniture window{{2, "use9"}, {3, "ph16"}};

Action chest() {
    return {restore("cupboard2.numcup", numberDoor), restore("cupboard2.flowercup", wreathDoor)};
}

/// With both lower doors emptied, the first leaf stands ajar to tell that the cupboard now opens.
Action cupboard() {
    return {restore("cupboard1.looseleaf", 2, "n10"), restore("cupboard1", leaves), restore("cupboard1.cup", keyDoor),
            restore("cupboard1.lampcup", handleDoor), restore("escapeway", window)};
}

/// All that stands along the wall from the chest to the cupboard.
Action backWall() {
    return {restore("dollframe", dollCase), pictureOf("object13"), chest(), restore("mirrorclue", mirror), cupboard()};
}

}  // namespace

MainView mainView() {
    const Condition doorsEmptied{"n9", "n10"};
    return {
        .label = "bg1",
        .hotspots = {"s1", "s2", "s3", "s4", "s6", "s21", "s12", "s14", "s15", "s17", "s18", "s20"},
        .restore = {linkUntil("hits", "s5", no("use1")), when(doorsEmptied, {hide("hit10"), hide("hit12")}),
                    link("cupboard1", "s25", doorsEmptied), pictureOf("object1"), pictureOf("object2"),
                    restore("bookstand", bookStand), restore("pillow", pillow), restore("bedpuz", bedDrawer),
                    restore("flowerpot", flowerPot), backWall(), when("ph14", link("cupboard1.windowhit", "s25"))},
    };
}

std::vector<CloseUp> closeUps() {
    return {
        {"s1", "bg1", offer("object1")},
        {"s2", "bg1", offer("object13")},
        {"s3", "bg1", restore("bookstand", bookStand)},
        {"s4", "bg1", restore("mirrorclue", mirror)},
        {"s5", "bg1", offer("object4")},
        {"s6", "bg1", restore("pillow", pillow)},
        {"s10", "s4"},  // the arrows
        {"s12", "bg1", {linkUntil("hita3", "s13", "opennumber"), restore("bedpuz", bedDrawer)}},
        {"s13", "s12"},  // the drawer's lock
        {"s14", "bg1", restore("flowerpot", flowerPot)},
        {"s15", "bg1", {restore("dollframe", dollCase), chest(), offer("object13")}},
        {"s17", "bg1", {restore("cupboard1", keyDoor), restore("mirrorclue", mirror)}},
        {"s18", "bg1", offer("object2")},
        {"s20", "bg1", {restore("lampcup", handleDoor), restore("cup", keyDoor)}},
        {"s21",
         "bg1",
         {linkUntil("hita1", "s29", "openflower"), restore("numcup", numberDoor),
          linkUntil("hita2", "s22", "opencloth"), restore("flowercup", wreathDoor)}},
        {"s22", "s21"},  // the sliding puzzle, on the wreath door
        {"s25", "bg1", {cupboard(), restore("mirrorclue", mirror)}},
        {"s28", "s25", {restore("mirrorclue", mirror), restore("escapeway", window)}},
        {"s29", "s21"},  // the flower lock, on the other door
    };
}

}  // namespace doors::rooms::level4
