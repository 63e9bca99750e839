// The lacquer bedroom's views, and how each restores the furniture that it shows.
#include "rooms/level4/level4.h"

namespace doors::rooms::level4 {

namespace {

/// A piece of furniture with state: its resting frames, and the pick-up that each of them shows, if any.
struct Rest {
    int frame = 1;
    Condition when;
    std::string pickUp;
};
using Furniture = std::vector<Rest>;

const Furniture bookStand{{2, "ph1"}, {3, "ph2", "object3"}};
const Furniture mirror{{4, "use1", "object4"}, {5, "openarrow", "object17"}};
const Furniture pillow{{3, "use2", "object14"}};
const Furniture bedDrawer{{2, "opennumber", "object5"}};
const Furniture flowerPot{{2, "use3"}, {5, "ph18"}, {7, "ph19"}, {9, "ph20", "object6"}};
const Furniture dollCase{{7, "use6"}, {8, "ph9", "object7"}};
const Furniture numberDoor{{2, "openflower", "object16"}};
const Furniture wreathDoor{{3, "opencloth", "object21"}};
const Furniture keyDoor{{4, "use4", "object9"}};
const Furniture handleDoor{{2, "use5"}, {3, "ph17"}, {4, "n10"}};
const Furniture leaves{{2, "ph13"}, {3, "ph14"}};
const Furniture window{{2, "use9"}, {3, "ph16"}};

/// Restores a working clip or a display copy.
Action shown(const std::string& path, const Furniture& furniture) {
    return forEach(0, static_cast<int>(furniture.size()) - 1, [&](int row) {
        const Rest& rest = furniture[static_cast<std::size_t>(row)];
        const Action pickUp = rest.pickUp.empty() ? Action{} : in(path, pictureOf(rest.pickUp));
        return when(rest.when, {frame(path, rest.frame), pickUp});
    });
}

Action chest() {
    return {shown("cupboard2.numcup", numberDoor), shown("cupboard2.flowercup", wreathDoor)};
}

/// With both lower doors emptied, the first leaf stands ajar to tell that the cupboard now opens.
Action cupboard() {
    return {restore("cupboard1.looseleaf", 2, "n10"), shown("cupboard1", leaves), shown("cupboard1.cup", keyDoor),
            shown("cupboard1.lampcup", handleDoor), shown("escapeway", window)};
}

/// All that stands along the wall from the chest to the cupboard.
Action backWall() {
    return {shown("dollframe", dollCase), pictureOf("object13"), chest(), shown("mirrorclue", mirror), cupboard()};
}

}  // namespace

MainView mainView() {
    const Condition doorsEmptied{"n9", "n10"};
    return {
        .label = "bg1",
        .hotspots = {"s1", "s2", "s3", "s4", "s6", "s21", "s12", "s14", "s15", "s17", "s18", "s20"},
        .restore = {linkUntil("hits", "s5", no("use1")), when(doorsEmptied, {hide("hit10"), hide("hit12")}),
                    link("cupboard1", "s25", doorsEmptied), pictureOf("object1"), pictureOf("object2"),
                    shown("bookstand", bookStand), shown("pillow", pillow), shown("bedpuz", bedDrawer),
                    shown("flowerpot", flowerPot), backWall(), when("ph14", link("cupboard1.windowhit", "s25"))},
    };
}

std::vector<CloseUp> closeUps() {
    return {
        {"s1", "bg1", offer("object1")},
        {"s2", "bg1", offer("object13")},
        {"s3", "bg1", shown("bookstand", bookStand)},
        {"s4", "bg1", backWall()},
        {"s5", "bg1", offer("object4")},
        {"s6", "bg1", shown("pillow", pillow)},
        {"s10", "s4"},  // the arrows
        {"s12", "bg1", {linkUntil("hita3", "s13", "opennumber"), shown("bedpuz", bedDrawer)}},
        {"s13", "s12"},  // the drawer's lock
        {"s14", "bg1", shown("flowerpot", flowerPot)},
        {"s15", "bg1", {shown("dollframe", dollCase), chest(), offer("object13")}},
        {"s17", "bg1", {shown("cupboard1", keyDoor), shown("lampcup", handleDoor), shown("mirrorclue", mirror)}},
        {"s18", "bg1", offer("object2")},
        {"s20", "bg1", {shown("lampcup", handleDoor), shown("cup", keyDoor)}},
        {"s21",
         "bg1",
         {linkUntil("hita1", "s29", "openflower"), shown("numcup", numberDoor), linkUntil("hita2", "s22", "opencloth"),
          shown("flowercup", wreathDoor)}},
        {"s22", "s21", chest()},  // the sliding puzzle
        {"s25", "bg1", {cupboard(), shown("mirrorclue", mirror)}},
        {"s28", "s25", {shown("mirrorclue", mirror), shown("escapeway", window)}},
        {"s29", "s21", chest()},  // the flower lock
    };
}

}  // namespace doors::rooms::level4
