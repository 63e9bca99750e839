// The sewing parlour's profile, flags, items and panels.
#include "rooms/level10/level10.h"

#include "rooms/framework/room.h"

namespace doors::rooms::level10 {

namespace {

// Sets up the sewing parlour's plan and the rules for using its items. Two puzzles are filled from
// the bar: the picture board takes sixteen pieces in any arrangement, and the letter board takes a
// knob and four tiles. A use marks its target's flag, changes the clip and then checks whether the
// board is full. The counters kie1 to kie16 remember which piece went where, and placedPieces()
// draws them again in other views. They start at this value, which no piece has because pieces
// begin at 2, so an empty place shows frame 1.
constexpr int emptyPlace = 1;

std::vector<FlagRow> flags() {
    // The use numbers are the target numbers in inventory(), so 19 to 22 must stay in the order H,
    // E, L, O. The door's target 24 has no such flag: its use sets usepl instead. A place needs
    // both use and kie, the first to tell that it is filled and the second to tell with what.
    return {
        {"dar", "the sampler has been seen"},
        {"bhg", "the handbag has been opened"},
        {"hf", "the pillow is pushed aside"},
        {"kgl", "the flowers are out of their jar"},
        {"dr1", "the thread cupboard is open"},
        {"sml", "the sideboard's left door is open"},
        {"kun1", "the casket has been turned over"},
        {"clr", "the casket is open"},
        {"use1..16", "that place of the picture board is filled"},
        counter("kie1..16", "the piece that was put in that place", emptyPlace),
        {"jiv", "the picture board is full: its pieces can be exchanged"},
        {"fm", "the picture is whole, and its case open"},
        {"use17", "the lamp is lit"},
        {"use18", "the knob is on the letter board"},
        {"use19..22", "the tile H, E, L, O is on the letter board"},
        {"np", "the side cabinet is open"},
        {"mg", "the card's word has been seen"},
        {"kjh", "the card has stood open"},
        {"sodabut", "the commode's drawer is open"},
        {"use23", "the cloth has been ironed"},
        {"smg", "the sideboard's right door is open"},
        {"mm", "the pattern sheet is unrolled"},
        {"black", "the trunk is open"},
        {"usepl", "the key is in the door"},
        {"fr1..3", "the casket, the card, the pattern sheet has been used up"},
    };
}

/// Any piece fits any place.
Action placePiece() {
    // An item's number is also its frame on the board. Piece 9 used on place 5 sets kie5 to 9 and
    // sends d.a1.s5 to frame 9.
    const Action put = [](const Scene& use) {
        use.room.flags().set(numbered("kie", use.target), use.item);
        use.at(numbered("d.a1.s", use.target)).gotoAndStop(use.item);
    };
    // The place is marked first, so that the sixteenth piece counts in the test at the end and
    // sets jiv at once.
    return {markUsed(), put, hidePressed(), useUp(), when(allSet("use", 1, boardPlaces), {set("jiv"), interAdFun()})};
}

// The part is dn for the knob or the letter of a tile. Since the use is marked before the test,
// whichever of the five comes last turns the whole board to frame 2, in any order of placing.
Action fillLetterBoard(const std::string& part) {
    return {markUsed(), frame("fla." + part, 2), hidePressed(),
            when(letterBoardFull(), {frame("fla", 2), interAdFun()})};
}

UsePair placeTile(int socket, const std::string& letter) {
    // Four tiles share one item number, so the item may leave the bar only with the last of them.
    // The count is therefore tested after the tile is spent. Until then just this letter vanishes
    // from the icon.
    const Action spendTile{spendPiece(), inIcon(letterTiles, hide(letter)), when(equals("ggcout", 0), useUp())};
    return {letterTiles, socket, {spendTile, fillLetterBoard(letter)}, "ggvar"};
}

Inventory inventory() {
    // The first row covers any of the items 2 to 17 on any of the targets 1 to 16. The tiles are
    // picked up as objects 18, 21, 22 and 27, yet are used as the single item 21.
    return {
        .itemCount = 27,
        .stack = Stack{.item = letterTiles,
                       .pieces = {{"object18", "v18", "h"},
                                  {"object21", "v21", "e"},
                                  {"object22", "v22", "l"},
                                  {"object27", "v27", "o"}},
                       .countText = "butt_txt"},
        .uses = {{between(firstPiece, lastPiece), between(1, boardPlaces), placePiece()},
                 starts(bulb, 17, "lamp"),
                 {knob, 18, {useUp(), fillLetterBoard("dn")}},
                 placeTile(19, "h"),
                 placeTile(20, "e"),
                 placeTile(21, "l"),
                 placeTile(22, "o"),
                 starts(cloth, 23, "iron"),
                 {doorKey,
                  24,
                  {set("usepl"), frame("door", 2), hold(Guard::animationBlocker), hidePressed(), useUp()}}},
        .clues = {{1, card, "fr2"}, {2, patternSheet, "fr3"}},
    };
}

Examining examining() {
    // Turning the casket over leaves it on frame 3. Closing the panel puts it back on frame 1
    // while kun1 is on and clr is off; once it is open, it is left as it is. The casket has served
    // when v22, the tile from inside it, is taken.
    return {
        .openPlace = {500, 330},
        .awayPlace = Point{-1037, 330},
        .panels = {{.item = casket,
                    .clip = "panel1_mc",
                    .closeButton = "close1",
                    .iconStates = {{2, "clr"}},
                    .usedUpWhen = "v22",
                    .onceFlag = "fr1",
                    .onClose = restore("panel1_mc.clrp", 1, {"kun1", no("clr")})},
                   {.item = card,
                    .clip = "panel2_mc",
                    .closeButton = "close2",
                    .onClose = restore("panel2_mc.btr", 1, "kjh"),
                    .openPlace = Point{529, 402}},
                   {patternSheet, "panel3_mc", "close3", {{2, "mm"}}}},
    };
}

}  // namespace

// The prefix is captured by value, because the action runs after this call has returned. The frame
// is the stored number itself: with kie3 at 17, part 3 shows frame 17. Clips passed here must
// therefore have their pieces on the same frames as the board.
Action placedPieces(const std::string& prefix) {
    return [prefix](const Scene& scene) {
        for (int place = 1; place <= boardPlaces; ++place)
            scene.at(numbered(prefix, place)).gotoAndStop(scene.room.flags().count(numbered("kie", place)));
    };
}

// Covers targets 18 to 22: the knob, then the four tiles. The use that completes the board and the
// views that show it again both ask this, so they agree on when it is full.
Condition letterBoardFull() {
    return allSet("use", 18, 22);
}

const RoomPlan& plan() {
    // The pick-up prefix v is also written out in the views and panels, as in v22 or v25, so
    // changing it here means changing it there.
    static const RoomPlan parlour{
        .level = 10,
        .names = {.bar = "invent", .pickUpFlag = "v"},
        .flags = flags(),
        .mainViews = {mainView()},
        .closeUps = closeUps(),
        .navigation = {.backLook = BackLook::glow},
        .startDelay = 0ms,
        .inventory = inventory(),
        .examining = examining(),
        .animationGuard = Guard::panelBlocker,
        .classes = classes(),
        .ending = {.winGuard = {Guard::backButton, Guard::panelBlocker}, .firstDelay = 400ms, .secondDelay = 200ms},
    };
    return parlour;
}

}  // namespace doors::rooms::level10
