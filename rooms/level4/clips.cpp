// The lacquer bedroom's furniture, its puzzles and the contents of its panels.
#include "rooms/framework/families.h"
#include "rooms/level4/level4.h"

namespace doors::rooms::level4 {

namespace {

Action mirror() {
    // Frames 4 and 5 are the rests that views.cpp restores for use1 and openarrow, so a change of
    // number has to be made in both places.
    return {workedOn("hitobj1", 4, link("arrowframe", "s10")), atFrame(5, offer("object17"))};
}

/// The trowel waits for a press, and the pot cannot be left until it has had it.
Action dig(int waitsOn, const std::string& part, const std::string& flag, int restsOn) {
    // The flag is set before the clip moves on, so a player who leaves midway finds the pot at its
    // next rest. With waitsOn 2 and restsOn 5, the press sets ph18, shows frame 3 and steps on to
    // 5, where views.cpp restores the pot for ph18.
    const Action onward{release(Guard::backButton), set(flag), frame(waitsOn + 1), steps({.to = restsOn})};
    return atFrame(waitsOn, {hold(Guard::backButton), reveal(part, onward)});
}

Action flowerPot() {
    // Each dig ends on the frame where the next one waits: 2 to 5, 5 to 7, 7 to 9. A gap in that
    // chain would strand the pot.
    return {
        atFrame(1, target("hitobj3")),
        dig(2, "potfun1", "ph18", 5),
        dig(5, "potfun4", "ph19", 7),
        dig(7, "potfun6", "ph20", 9),
        atFrame(9, {release(Guard::backButton), offer("object6")}),
    };
}

Action slidingLeaves() {
    // The first leaf stays shut until item 10 has been taken from behind the door with the handle.
    return {
        atFrame(1, onPress("cupboardx1", when("n10", {set("ph13"), frame(2)}))),
        opensOn(2, "cupboardx2", "ph14"),
        atFrame(3, link("cupboardx3", "s28")),
    };
}

Action shakenVase() {
    return {
        atFrame(1, reveal("flowers1", {set("ph3"), frame(4)})),
        atFrame(4, steps({.to = 13, .via = {9, 10, 12}, .guard = Guard::none, .sets = "shake"})),
        atFrame(13, offer("object15")),
    };
}

// An answer lists dial frames, each one above the digit it stands for: 7, 5 and 4 petals give 8,
// 6, 5, and the card's 1528 gives 2, 6, 3, 9. The gate asks for the clue that holds the code.
Action lock(const std::vector<int>& answer, const Condition& gate, Millis exitDelay, const Action& onSolved) {
    return dialLock({.dials = "z", .answer = answer}, {.armAfter = 300ms,
                                                       .gate = gate,
                                                       .solveAfter = exitDelay,
                                                       .interstitial = Interstitial::afterActions,
                                                       .onSolved = onSolved});
}

Action wreath() {
    // Tile 1 is the blank, in the middle cell at the start and at the goal. A new start has to
    // stay solvable: on a board of three by three with the blank in place, that takes an even
    // number of inversions among the other tiles, here 8. It also has to be copied into
    // jumbledWreath.
    return slidingPuzzle({.cells = "puz.s", .start = {2, 4, 6, 5, 1, 9, 7, 3, 8}, .goal = {2, 3, 4, 5, 1, 6, 7, 8, 9}},
                         {.armAfter = 0ms,
                          .solveAfter = 300ms,
                          .interstitial = Interstitial::afterActions,
                          .onSolved = {set("opencloth"), goTo("s21")}});
}

/// The same start, seen on the shut door. These tiles have no blank frame, so each shows one frame less.
Action jumbledWreath() {
    // Cell s5 holds the blank and is left out. The others follow from the start in wreath: 2, 4,
    // 6, 5 become 1, 3, 5, 4, and the 9 in s6 becomes 8.
    return {deal("s", {1, 3, 5, 4}), frame("s6", 8), frame("s7", 6), frame("s8", 2), frame("s9", 7)};
}

}  // namespace

Classes classes() {
    // The number given to freefun is that of the clue in the inventory whose last flag the same
    // lock sets, such as 1 with openarrow for the notebook. The wreath has no clue there, and so
    // no freefun.
    return {
        {"bookStand", {opensOn(1, "book1", "ph1"), opensOn(2, "book2", "ph2"), atFrame(3, offer("object3"))}},
        {"mirror", mirror()},
        {"pillow", workedOn("hitobj2", 3, offer("object14"))},
        {"bedDrawer", atFrame(2, offer("object5"))},
        {"flowerPot", flowerPot()},
        {"dollCase", {workedOn("hitobj6", 7), opensOn(7, "glassframe", "ph9"), atFrame(8, offer("object7"))}},
        {"numberDoor", atFrame(2, offer("object16"))},
        {"wreathDoor", atFrame(3, offer("object21"))},
        {"jumbledWreath", jumbledWreath()},
        {"keyDoor", workedOn("hitobj4", 4, offer("object9"))},
        {"handleDoor",
         {atFrame(1, target("hitobj5")), opensOn(2, "handlefun1", "ph17"), atFrame(3, offer("object10"))}},
        {"slidingLeaves", slidingLeaves()},
        {"window", {atFrame(1, target("hitobj9")), opensOn(2, "lampcloth", "ph16"), atFrame(3, win())}},

        // The arrows are drawn in the notebook, the flowers have 7, 5 and 4 petals, and the card says 1528.
        {"puzzled1", lock({3, 1, 1, 5, 1, 3, 5, 8, 1, 5, 3, 8, 5, 1, 1, 8}, "ph7", 500ms,
                          {set("openarrow"), freefun(1), goTo("s4")})},
        {"puzzled2", lock({8, 6, 5}, allSet("k", 13, 15), 300ms, {set("openflower"), freefun(2), goTo("s21")})},
        {"puzzled3", lock({2, 6, 3, 9}, "n17", 300ms, {set("opennumber"), freefun(3), goTo("s12")})},
        {"puzzled4", wreath()},

        // Panel contents
        {"vase", shakenVase()},
        {"coffeeCup", container("coffecup", "ph4", "object11")},
        {"tin", container("scrow", "ph5", "object12")},
        {"cupOfSand", workedOn("hitobj7", 4, offer("object18"))},
        {"notebook", {opensOn(1, "notebook1", "ph7"), atFrame(2, reveal("notebook2", frame(3)))}},
        {"doll", container("chinese1", "ph10", "object8")},
        {"oilLamp", container("lamp1", "ph11", "object19")},
        {"oilBottle", {atFrame(1, target("hitobj8")), atFrame(2, offer("object20"))}},
        {"bundle", container("cloth1", "ph12", "object22")},
    };
}

}  // namespace doors::rooms::level4
