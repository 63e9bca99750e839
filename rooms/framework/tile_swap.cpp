/*
 * Lets the player put tiles in order by exchanging the frames of two clips; the clips themselves
 * stay in place. A first press picks a tile and a second one exchanges or drops the pick, while a
 * shortcut button exchanges its fixed pair at once. Both end in the inherited test(), which
 * compares the frames with the goal. The helpers below build goals and neighbour tables for such
 * boards.
 */
#include <algorithm>
#include <numeric>
#include <utility>

#include "rooms/framework/families.h"

namespace doors::rooms {

namespace {

class TileSwapWidget final : public Puzzle {
public:
    TileSwapWidget(const Scene& scene, TileSwap board, const Solving& solving)
        : Puzzle(scene, solving), board_(std::move(board)) {
        // Shuffled here, before start() can arm the board, and again whenever the widget is made
        // anew.
        if (board_.start == TileSwap::Start::shuffled) run(shuffle(board_.tiles, tileCount()));
    }

private:
    int tileCount() const { return static_cast<int>(board_.goal.size()); }
    Clip& tile(int number) const { return part(board_.tiles, number); }

    void arm() override {
        controls(board_.tiles, tileCount(), [this](int number) { press(number); });
        for (const TileSwap::Shortcut& shortcut : board_.shortcuts) {
            // The reference points into board_, which lasts as long as the widget.
            part(shortcut.button).on(Input::press, [this, &shortcut] {
                exchangeFrames(tile(shortcut.first), tile(shortcut.second));
                test();
            });
        }
    }

    void press(int number) {
        // The pick is cleared at once, so a second press ends the pair even when nothing may be
        // exchanged.
        const int picked = std::exchange(picked_, 0);
        // Pressing the picked tile again compares it with itself, finds equal frames and merely
        // drops the pick.
        const bool exchanges = picked != 0 && mayExchange(picked, number);
        if (picked != 0) {
            tile(picked).setGlow({});
        } else if (board_.exchangesWhile(room())) {
            pick(number);
        }
        if (exchanges) exchangeFrames(tile(picked), tile(number));

        using Test = TileSwap::Test;
        // An exchange is tested in every mode. The other modes add presses without one: any press
        // at all, or a second press that was refused.
        if (exchanges || board_.test == Test::afterEveryPress ||
            (picked != 0 && board_.test == Test::afterSecondPress)) {
            test();
        }
    }

    void pick(int number) {
        picked_ = number;
        if (!board_.pickMark) return;
        tile(number).setGlow(board_.pickMark);
        tile(number).raise();  // or its neighbours would cover the glow
    }

    /// Two tiles that look alike have nothing to exchange.
    bool mayExchange(int first, int second) const {
        if (tile(first).frame() == tile(second).frame()) return false;
        if (board_.neighbours.empty()) return true;
        // The row is that of the tile picked first, so a pair allowed both ways must stand in both
        // rows.
        const std::vector<int>& allowed = board_.neighbours[static_cast<std::size_t>(first - 1)];
        return std::ranges::find(allowed, second) != allowed.end();
    }

    bool atGoal() const override { return shows(board_.tiles, board_.goal); }

    TileSwap board_;
    int picked_ = 0;
};

}  // namespace

Action tileSwap(const TileSwap& board, const Solving& solving) {
    return widget<TileSwapWidget>(board, solving);
}

std::vector<int> inOrder(int count) {
    std::vector<int> frames(static_cast<std::size_t>(count));
    std::iota(frames.begin(), frames.end(), 1);
    return frames;
}

// Neighbours for rings numbered one after another, wrapping within each ring; spokes add the same
// place in the next ring on either side. With two rings of four and spokes, tile 1 gets 4, 2 and
// 5, and tile 5 gets 8, 6 and 1.
std::vector<std::vector<int>> rings(int count, int tilesEach, bool spokes) {
    std::vector<std::vector<int>> table;
    for (int ring = 0; ring < count; ++ring) {
        const int first = ring * tilesEach + 1;
        for (int place = 0; place < tilesEach; ++place) {
            // Adding tilesEach before the -1 keeps the remainder from going negative at place 0.
            std::vector<int> row{first + (place + tilesEach - 1) % tilesEach, first + (place + 1) % tilesEach};
            if (spokes && ring > 0) row.push_back(first + place - tilesEach);
            if (spokes && ring + 1 < count) row.push_back(first + place + tilesEach);
            table.push_back(row);
        }
    }
    return table;
}

}  // namespace doors::rooms
