// The office's furniture, its locks and the contents of its panels.
#include "rooms/framework/families.h"
#include "rooms/level6/level6.h"

namespace doors::rooms::level6 {

namespace {

// Gives the office's clips their behaviour, which classes() hands to the room plan as one table.
// The rules go by frame: a press, or an item used from the bar, moves a clip on, and the frame it
// reaches arms a target, offers a pick-up or sets a flag. Flags carry the progress from view to
// view, as the restores in level6.cpp and the gates of the locks read them.
Action cupboard() {
    return {container("cubboard_hit", "a11", "stobj9"), atFrame(2, offer("stobj12"))};
}

// The binoculars put the clip on frame 6, which no view restores: on a return to z14, b4 brings
// back frame 5, and they can be used again.
Action window() {
    return {
        workedOn("hhit4", 5, target("hhit5")),
        atFrame(6, link("tr_hith1", "z15")),
    };
}

// Powder runs it to 6, and the tape starts it again at 7. z19 restores 6 for b6 and 8 for b7, so
// these stops must change together.
Action mirror() {
    return {
        stepsTo(6, target("hhit7")),
        atFrame(7, steps({.to = 8})),
        atFrame(8, offer("stobj18")),
    };
}

// The steps pass frame 3 on the way to 4, so a17 is set before z21 opens and restores its door by
// that flag.
Action fingerprintReader() {
    return {
        atFrame(2, {hold(Guard::panelBlocker), hold(Guard::backButton), steps({.to = 4, .delay = 400ms})}),
        atFrame(3, set("a17")),
        atFrame(4, after(1700ms, goTo("z21"))),
    };
}

Action picture() {
    return {
        atFrame(1, when(no("a3"), pictureTiles())),
        opensOn(2, "color_hit1", "a18"),
    };
}

Action drawerLock(const DialLock& lock, const Condition& gate, const Action& onSolved) {
    return dialLock(lock, {.armAfter = 0ms,
                           .gate = gate,
                           .solveAfter = 100ms,
                           .interstitial = Interstitial::afterActions,
                           .onSolved = onSolved});
}

Action codeBookKeys() {
    // The keys lie in z8, outside the book's panel, so these paths start with a slash. With
    // book_hit hidden, the opened book no longer leads back to the keys.
    const Action opened{set("a7"), hide("/panel6.book_hit"), frame("/panel6.book_mc", 2),
                        showPanel(codeBook, {570.8, 323.75}), goTo("bg1")};
    return sequencePuzzle({.buttons = "puz.r",
                           .count = 16,
                           .order = {3, 5, 8, 13, 16, 15, 6, 2, 7, 4, 9, 1, 11, 14, 10, 12},
                           .litFrame = 3,
                           .wrongPress = SequencePuzzle::WrongPress::resetsAndReplays,
                           .show = SequencePuzzle::Show{}},
                          {.armAfter = 0ms,
                           .solveAfter = 300ms,
                           .interstitial = Interstitial::afterActions,
                           .staysLive = true,
                           .onSolved = opened});
}

Action lockedBox() {
    return {atFrame(2, steps({.to = 4, .guard = Guard::none, .sets = "a6"})), atFrame(4, offer("stobj7"))};
}

Action packetOfPhotos() {
    return {container("paper_hit1", "a8"), atFrame(2, forEach("photo", 1, 4, offer))};
}

// The last frame leads back to 3 and not to 2, so a replay starts without a press on trhit2.
Action flipBook() {
    return {
        atFrame(2, reveal("trhit2", frame(3))),
        atFrame(3, after(100ms, frame(4))),
        atFrame(4, play({.to = 113, .guard = Guard::none, .sets = "a9"})),
        atFrame(113, reveal("trhit1", frame(3))),
    };
}

}  // namespace

// A gate keeps a lock from being solved before its clue is seen: a18 for puzzlev2, a9 for
// puzzlev4, a13 for puzzlev5. The lock's flag is set before the view changes: puzzlev2 sets a4,
// then opens z3, where lockedDrawer tests a4.
Classes classes() {
    return {
        {"cupboard", cupboard()},
        {"deskDrawer", stepsTo(4, offer("stobj5"))},
        {"window", window()},
        {"mirror", mirror()},
        {"fingerprintReader", fingerprintReader()},
        {"exitDoor", atFrame(2, win())},

        // Puzzles
        {"puzzlev1", picture()},
        {"puzzlev2", drawerLock({"c", {2, 4, 3}}, "a18", {set("a4"), goTo("z3")})},
        {"puzzlev3", codeBookKeys()},
        {"puzzlev4", drawerLock({"f", {2, 4, 5, 3}}, "a9", {set("a10"), moveinventory(), goTo("z11")})},
        {"puzzlev5", drawerLock({"n", {1, 8, 3, 1}}, "a13", {set("a12"), moveinventory(), goTo("z11")})},

        // Panels and their contents
        {"album", container("dust_hit", "a1", "stobj2")},
        {"sketch", container("paper_hit", "a2")},
        {"redBoxPanel", target("hhit2")},
        {"redBox", lockedBox()},
        {"tin", container("dust_hit1", "a14", "stobj13")},
        {"carton", container("dust_hit2", "a15", "stobj14")},
        {"codeBookPanel", onPress("book_hit", {closePanel(), hideIcon(codeBook), goTo("z8")})},
        {"codeBook", atFrame(2, offer("stobj10"))},
        {"packet", packetOfPhotos()},
        {"photosPanel", target("hhit3")},
        {"flipBook", flipBook()},
        {"tapeDispenser", container("tab_hit", "a16", "stobj17")},
    };
}

}  // namespace doors::rooms::level6
