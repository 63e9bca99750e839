// The lacquer bedroom's profile, flags, items and panels.
#include "rooms/level4/level4.h"

namespace doors::rooms::level4 {

namespace {

std::vector<FlagRow> flags() {
    // Views, clips, uses and panels name these flags by plain strings, so the compiler won't
    // notice a misspelt one. A range such as ph18..20 stands for one flag per number. Item
    // conditions such as n10, k15 and ggvarr are used in the room too, but have no row here.
    return {
        {"ph1..2", "the first, second book is off the stand"},
        {"ph3", "the vase has been shaken"},
        {"shake", "its red flower has fallen out"},
        {"ph4", "the coffee cup's lid is off"},
        {"ph5", "the tin is open"},
        {"ph7", "the notebook is open: the arrows have been seen"},
        {"ph9", "the doll's case is open"},
        {"ph10", "the doll is in two halves"},
        {"ph11", "the lamp is in parts"},
        {"ph12", "the bundle is untied"},
        {"ph13..14", "the cupboard's first, second leaf is slid aside"},
        {"ph16", "the window is open"},
        {"ph17", "the door with the handle is open"},
        {"ph18..20", "the flower pot has been dug once, twice, three times"},
        {"use1..9", "that use target has had its item"},
        {"openarrow", "the mirror's arrows are set"},
        {"openflower", "the chest's left door is open"},
        {"opennumber", "the bed's drawer is open"},
        {"opencloth", "the wreath is whole: the chest's right door is open"},
        {"a8", "the emptied doll has left the bar"},
        {"a11", "the emptied coffee cup has left the bar"},
        {"a12", "the emptied tin has left the bar"},
        {"a15", "the emptied vase has left the bar"},
        {"a18", "the emptied red cup has left the bar"},
        {"a19", "the rest of the lamp has left the bar"},
        {"a20", "the emptied bottle has left the bar"},
        {"a22", "the emptied bundle has left the bar"},
        {"fr1..3", "the notebook, the flowers, the card have left the bar"},
    };
}

Inventory inventory() {
    // A use's number ties three names together: the shard has 2, so its target is hitobj2, in the
    // pillow's clip, and views.cpp restores the pillow by use2. Renumbering one means renumbering
    // all. Items 14 and 15 count towards the 22 but have no name of their own in the enum, being
    // pieces of the flowers.
    return {
        .itemCount = 22,
        .stack =
            Stack{
                .item = flowers,
                .pieces = {{"object13", "k13", "twofl"}, {"object14", "k14", "threefl"}, {"object15", "k15", "onefl"}},
                .completeFlag = "ggvarr"},
        .uses = {starts(hammer, 1, "mirrorclue"), starts(shard, 2, "pillow"), starts(trowel, 3, "flowerpot"),
                 starts(jadeKey, 4, "cupboard1"), starts(doorHandle, 5, "lampcup"), starts(screwdriver, 6, "dollframe"),
                 starts(spoon, 7, "panel4_mc.redcup"), starts(dryRag, 8, "panel9_mc.lampbott"),
                 starts(oilyRag, 9, "escapeway", 2, interAdFun())},
        .clues = {{1, notebook, "fr1", "openarrow"}, {2, flowers, "fr2", "openflower"}, {3, card, "fr3", "opennumber"}},
    };
}

Examining examining() {
    // A container is used up once the thing inside it has been taken: the doll waits for n8, as
    // the jade key is item 8. The vase waits for k15 instead, because its flower is a piece of the
    // stack. Icon states stand in the order in which their flags get set. The earlier flags stay
    // set, so a shaken vase has both ph3 and shake. Closing the notebook turns it back from frame
    // 3 to 2. The bottle's own away place keeps the x of the open place, 541.15, while the shared
    // one lies 277.9 to the left.
    return {
        .openPlace = {541.15, 341.45},
        .awayPlace = Point{263.25, 915.75},
        .panels =
            {
                {vase, "panel1_mc", "close1", {{2, "ph3"}, {13, "shake"}}, "k15", "a15"},
                {coffeeCup, "panel2_mc", "close2", {{2, "ph4"}}, "n11", "a11"},
                {tin, "panel3_mc", "close3", {{2, "ph5"}}, "n12", "a12"},
                {cupOfSand, "panel4_mc", "close4", {{4, "use7"}}, "n18", "a18"},
                {.item = notebook,
                 .clip = "panel5_mc",
                 .closeButton = "close5",
                 .iconStates = {{2, "ph7"}},
                 .onClose = restore("panel5_mc.notebook", 2, "ph7")},
                {card, "panel6_mc", "close6"},
                {doll, "panel7_mc", "close7", {{2, "ph10"}}, "n8", "a8"},
                {oilLamp, "panel8_mc", "close8", {{2, "ph11"}}, "n19", "a19"},
                {.item = oilBottle,
                 .clip = "panel9_mc",
                 .closeButton = "close9",
                 .iconStates = {{2, "use8"}},
                 .usedUpWhen = "n20",
                 .onceFlag = "a20",
                 .awayPlace = Point{541.15, 915.75}},
                {bundle, "panel10_mc", "close10", {{2, "ph12"}}, "n22", "a22"},
                {.item = flowers, .clip = "panel11_mc", .closeButton = "close11", .opensWhen = "ggvarr"},
            },
    };
}

}  // namespace

const RoomPlan& plan() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // That call has to come after the static tables in views.cpp are constructed, since mainView
    // and closeUps read them; don't call it from another file's static initialiser.
    static const RoomPlan lacquerBedroom{
        .level = 4,
        .names = {.backButton = "backbtn"},
        .flags = flags(),
        .mainViews = {mainView()},
        .closeUps = closeUps(),
        .navigation = {.backLook = BackLook::animated},
        .startDelay = 10ms,
        .inventory = inventory(),
        .examining = examining(),
        .classes = classes(),
        .ending = {.winGuard = {Guard::backButton, Guard::animationBlocker}},
    };
    return lacquerBedroom;
}

}  // namespace doors::rooms::level4
