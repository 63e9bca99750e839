// The sewing parlour's containers, locks, animations and panel contents.
#include "rooms/framework/families.h"
#include "rooms/level10/level10.h"

namespace doors::rooms::level10 {

namespace {

/// A container that a press anywhere on it opens.
Action opensAtPress(const std::string& flag, const Action& pickUps) {
    return {onPress("", {set(flag), frame(2)}), atFrame(2, pickUps)};
}

/// Only neighbours change places.
Action ringPuzzle(TileSwap board, const Action& onSolved) {
    board.test = TileSwap::Test::afterExchange;
    return tileSwap(board, liveBoard({}, onSolved));
}

Action beadRing() {
    enum Bead { red = 1, blue, green, yellow };
    return {deal("s", {yellow, green, blue, red, yellow, green, blue, red, yellow, green, blue, red}),
            ringPuzzle({.goal = {red, red, red, yellow, yellow, yellow, green, green, green, blue, blue, blue},
                        .start = TileSwap::Start::asShown,
                        .neighbours = rings(1, 12)},
                       {set("sml"), goTo("s16")})};
}

Action buttonWheel() {
    return ringPuzzle(
        {.goal = {7, 1, 16, 5, 6, 15, 9, 12, 3, 4, 10, 13, 11, 14, 2, 8}, .neighbours = rings(2, 8, true)},
        {set("black"), freefun(2), goTo("s28")});
}

Action pictureBoard() {
    return atFrame(1, {targetsUntilUsed("hitobj", 1, boardPlaces), placedPieces("a1.s")});
}

/// Its exchanges are not kept: each visit begins with the pieces where they were first put.
Action pictureSwap() {
    std::vector<int> whole;
    for (int piece = lastPiece; piece >= firstPiece; --piece) whole.push_back(piece);
    return tileSwap({.goal = whole, .start = TileSwap::Start::asShown, .exchangesWhile = "jiv"},
                    usualBoard({}, {set("fm"), goTo("s12")}));
}

}  // namespace

Classes classes() {
    return {
        {"handbag", opensAtPress("bhg", {offer("object10"), offer("object12"), offer("object18")})},
        {"pillow", opensAtPress("hf", {offer("object8"), offer("object9"), offer("object11"), offer("object13")})},
        {"flowerJar", opensAtPress("kgl", {offer("object2"), offer("object3"), offer("object17")})},
        {"threadCupboard", atFrame(2, {offer("object4"), offer("object27")})},
        {"leftSideboard", atFrame(2, {offer("object1"), offer("object21")})},
        {"pictureCase", atFrame(2, {frame("hg", 2), offer("object19"), offer("object20")})},
        {"sideCabinet", atFrame(2, offer("object23"))},
        {"commode", atFrame(2, offer("object24"))},
        {"rightSideboard", atFrame(2, offer("object25"))},
        {"trunk", atFrame(2, offer("object26"))},

        // 2814, on the sampler.
        {"puzz11", dialLock({.answer = {3, 9, 2, 5}}, usualLock("dar", {set("dr1"), goTo("s2")}))},
        // 5263: the night print's stars, moons, drops and leaves.
        {"sym", dialLock({.answer = {6, 3, 7, 4}}, usualLock({}, {set("clr"), frame("..", 2)}))},
        // 5478: the lamp's word, in the letter board's digits.
        {"dr1", dialLock({.answer = {6, 5, 8, 9}}, usualLock({}, {set("np"), goTo("s21")}))},
        // HERO, on the card.
        {"dr2", dialLock({.answer = {8, 5, 18, 15}}, usualLock("mg", {set("sodabut"), freefun(1), goTo("s23")}))},
        // Star, circle, triangle, square, on the ironed cloth.
        {"symb", dialLock({.answer = {4, 1, 2, 3}}, usualLock("use23", {set("smg"), goTo("s26")}))},
        {"pcl", beadRing()},
        {"lst", buttonWheel()},
        {"d", pictureBoard()},
        {"frame", pictureSwap()},

        {"lamp", stepsTo(4)},
        {"iron", stepsTo(9)},
        {"doorLock", stepsTo(6, steps({.then = goTo("s31")}))},
        {"exitDoor", atFrame(7, win())},

        // Panel contents
        {"clrp", {atFrame(1, reveal("hita23", frame(3))), atFrame(3, set("kun1")), atFrame(2, offer("object22"))}},
        {"btr", {container("nid", "mg"), atFrame(2, set("kjh"))}},
        {"sheet", container("drr", "mm")},
    };
}

}  // namespace doors::rooms::level10
