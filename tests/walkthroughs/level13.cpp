/*
 * Plays room 13 to its end, and sorts its two boards from whatever arrangement they show. Both
 * sorters read the frames of the clips, work out a list of moves, and tap it out. The clover is
 * solved in stages by a breadth-first search over button presses, and the rings by a plan of
 * exchanges between neighbouring tiles. Clips and places are numbered from 1, while the lists that
 * hold them start at 0.
 */
#include "rooms/level13/level13.h"

#include <algorithm>
#include <deque>
#include <map>

#include "tests/walkthroughs/level13.h"
#include "tests/walkthroughs/tile_moves.h"

namespace doors::walkthroughs {

using namespace rooms::level13;

namespace {

using Frames = std::vector<int>;

// Turns a number from 1 upwards into a list index, so number 1 is element 0. It returns a
// reference, which lets callers write through it. The number must lie between 1 and the size of
// the list, as nothing checks it.
auto& at(auto& list, int number) {
    return list[static_cast<std::size_t>(number - 1)];
}

// The frame of clip 1 comes first, so at(frames, n) is the frame of clip n.
Frames framesOf(const Player& player, const std::string& prefix, int count) {
    Frames frames;
    for (int piece = 1; piece <= count; ++piece) frames.push_back(player.clip(numbered(prefix, piece)).frame());
    return frames;
}

/// The fewest presses of these buttons that bring the right counters to these places.
std::vector<int> turnsSettling(Frames shown, const std::vector<int>& places, const std::vector<int>& buttons) {
    const rooms::RotationPuzzle board = cloverBoard();
    // Places that are not asked for stay 0, which stands for any counter this stage does not care
    // about.
    Frames wanted(shown.size());
    for (const int place : places) at(wanted, place) = at(board.goal, place);
    // The other counters are all alike to the search, which keeps it small.
    std::ranges::replace_if(
        shown, [&](int frame) { return std::ranges::count(wanted, frame) == 0; }, 0);

    // Maps each arrangement reached to the presses that lead to it. The starting one has an empty
    // list, so a stage that is already settled costs no presses.
    std::map<Frames, std::vector<int>> ways{{shown, {}}};
    // Arrangements are taken in the order they were found, so those one press away come before
    // those two away, and the first way to the wanted one is a shortest. With two different frames
    // to place among twelve, there are at most 12 x 11 = 132 arrangements.
    for (std::deque<Frames> open{shown}; !open.empty() && !ways.contains(wanted); open.pop_front()) {
        for (const int button : buttons) {
            Frames next = open.front();
            const std::vector<int>& cycle = at(board.cycles, button);
            // Swapping along the cycle moves the first counter to its end and the others one place
            // back: frames 5, 6, 7 become 6, 7, 5.
            for (std::size_t i = 1; i < cycle.size(); ++i) std::swap(at(next, cycle[i - 1]), at(next, cycle[i]));
            // The new entry starts as a copy of the way to the arrangement it came from, and the
            // button is added below. An arrangement already known keeps its earlier way, which is
            // no longer than this one.
            const auto [way, isNew] = ways.emplace(next, ways.at(open.front()));
            if (!isNew) continue;
            way->second.push_back(button);
            open.push_back(next);
        }
    }
    // Throws if the search ran out without finding the arrangement, so the buttons given must be
    // able to reach it.
    return ways.at(wanted);
}

}  // namespace

void sortClover(Player& player) {
    const std::string board = "panel1_mc.bblr.rou.";
    // Reads the board anew for every stage, so each search starts from what the last one left.
    const auto settle = [&](const std::vector<int>& places, const std::vector<int>& buttons) {
        player.tapEach(board + "s", turnsSettling(framesOf(player, board + "l", 12), places, buttons));
    };
    player.tap(board + "s1");  // a board that shows its goal is only tested by coming back to it
    // Later stages no longer look at places settled earlier, so their buttons must not move those.
    // That is why button 2 is dropped after places 7 and 8, then 3, then 4, until 1 and 5 arrange
    // the last six.
    settle({7, 8}, {1, 2, 3, 4, 5});
    settle({9, 10}, {1, 3, 4, 5});
    settle({11, 12}, {1, 4, 5});
    settle({1, 2, 3, 4, 5, 6}, {1, 5});
}

void sortRings(Player& player) {
    const std::string board = "panel2_mc.brow.swap1.";
    const auto shown = [&] { return framesOf(player, board + "s", 16); };
    // A tile that cannot be tapped is skipped quietly.
    const auto tap = [&](int tile) {
        if (player.canTap(numbered(board + "s", tile))) player.tap(numbered(board + "s", tile));
    };
    // If a tile was picked already, the second tap here picks one instead of exchanging, and a third lets it go.
    tap(1);
    // Taken after the first tap, so that an exchange made by that tap is not mistaken for one made
    // by the second.
    const Frames before = shown();
    tap(2);
    if (shown() == before) tap(2);

    // A copy of the board's description, given one more link, between tiles 1 and 9, so that the
    // plan can move tiles across it.
    rooms::TileSwap rings = ringBoard();
    at(rings.neighbours, 1).push_back(9);
    at(rings.neighbours, 9).push_back(1);
    for (const auto& [first, second] : exchangesTowards(shown(), rings.goal, rings.neighbours)) {
        // Numbers eight apart mark the added link, which is worked by the button x1 and not by
        // tapping two tiles. This needs the board to have no other neighbours eight apart.
        if (std::abs(first - second) == 8) {
            player.tap(board + "x1");
        } else {
            tap(first);
            tap(second);
        }
    }
}

// Routes chain: s4 opens from s3, and s3 from s2. The presses that end with dar1 and kj come
// before the two sorting steps, which need the panels open.
Walkthrough level13() {
    return {
        .level = 13,
        .routes = {{"s3", "s2", "hita2"},
                   {"s4", "s3", "hita3"},
                   {"s6", "s5", "lamp.hita1"},
                   {"s10", "s7", "hita4"},
                   {"s12", "s2", "hita5"},
                   {"s15", "s2", "hita6"},
                   {"s20", "s19", "pnk.hita14"},
                   {"s21", "s2", "hita8"},
                   {"s22", "s23", "hita15"},
                   {"s24", "s23", "hita24"},
                   {"s25", "s21", "hita7"}},
        .steps =
            {
                visit("s1", "rody"),
                turnDials("s4", "cup.s", {4, 3, 1, 2}, "cp"),
                take("s3", "dra.cpdr.object1"),
                use("s5", bulb, "hitobj1", "use1"),
                turnDials("s10", "lww.s", {6, 8, 9, 3}, "wlw"),
                take("s7", "wall.object2"),
                take("s7", "wall.helldo15"),
                take("s11", "object4"),
                press(blueNote, "panel4_mc.cllu", "dar3"),
                press(brownNote, "panel5_mc.hgj", "fdd"),
                press(blueBox, "panel1_mc.bblr.blr", "dar1"),
                {"sort the clover", blueBox, "dar5", sortClover},
                take(blueBox, "panel1_mc.bblr.object3"),
                use("s12", handle, "hitobj8", "use8"),
                take("s12", "hdr.hdr1.object5"),
                press(brownBox, "panel2_mc.brow.fd", "kj"),
                {"sort the rings", brownBox, "sodabutti", sortRings},
                take(brownBox, "panel2_mc.brow.object6"),
                take(brownBox, "panel2_mc.brow.object7"),
                use("s15", diamond, "hitobj3", "use3"),
                take("s15", "fdr.fdr1.object8"),
                take("s16", "object9"),
                take("s17", "object10"),
                take("s18", "object11"),
                use("s19", letters, "hitobj4", "use4"),
                use("s19", letters, "hitobj5", "use5"),
                use("s19", letters, "hitobj6", "use6"),
                use("s19", letters, "hitobj7", "use7"),
                visit("s19", "darr"),
                turnDials("s25", "blk.s", {10, 5, 3, 9}, "bk"),
                take("s21", "kb.kb1.object12"),
                use("s22", coin, "hitobj9", "use9"),
                take("s23", "cnn.object13"),
                use(casket, pentagonStone, "panel3_mc.hitobj10", "use10"),
                take(casket, "panel3_mc.fp.object14"),
                use("s24", doorKey, "hitobj11", won()),
            },
        .endDelay = 600ms,
    };
}

}  // namespace doors::walkthroughs
