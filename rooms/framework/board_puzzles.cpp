// The three families whose presses move several pieces by a fixed rule.
#include <cstdlib>

#include "rooms/framework/families.h"

namespace doors::rooms {

namespace {

// The cells' frames are the whole state of the board: no separate grid is kept, so the blank is
// wherever frame 1 shows.
class SlidingWidget final : public Puzzle {
public:
    SlidingWidget(const Scene& scene, SlidingPuzzle board, const Solving& solving)
        : Puzzle(scene, solving), board_(std::move(board)) {
        run(deal(board_.cells, board_.start));
    }

private:
    static constexpr int side = 3;
    static constexpr int blank = 1;

    // Cells count from 1 along the rows, and only a distance of one row or one column passes.
    // Cells 5 and 8 are beside each other; 3 and 4 are not, being one row and two columns apart.
    static bool beside(int first, int second) {
        const std::div_t one = std::div(first - 1, side);
        const std::div_t other = std::div(second - 1, side);
        return std::abs(one.quot - other.quot) + std::abs(one.rem - other.rem) == 1;
    }

    void arm() override {
        // The blank moves with each slide, so the old handlers are dropped before the cells that
        // now hold a piece are bound. Cells far from the blank are bound too, but their press
        // moves nothing.
        disarm();
        for (int cell = 1; cell <= side * side; ++cell) {
            if (part(board_.cells, cell).frame() != blank)
                control(numbered(board_.cells, cell), [this, cell] { slide(cell); });
        }
    }

    void slide(int pressed) {
        for (int cell = 1; cell <= side * side; ++cell) {
            Clip& neighbour = part(board_.cells, cell);
            // With a single blank this happens at most once for each press: after the exchange the
            // blank is on the pressed cell, which is not beside itself.
            if (beside(cell, pressed) && neighbour.frame() == blank)
                exchangeFrames(part(board_.cells, pressed), neighbour);
        }
        arm();
        test();
    }

    bool atGoal() const override { return shows(board_.cells, board_.goal); }

    SlidingPuzzle board_;
};

class LightsWidget final : public Puzzle {
public:
    // Deals no start, unlike the other two boards, so play begins from the frames that the lights
    // already show.
    LightsWidget(const Scene& scene, LightSwitches board, const Solving& solving)
        : Puzzle(scene, solving), board_(std::move(board)) {}

private:
    enum Light { off = 1, on = 2 };

    void arm() override {
        controls(board_.buttons, static_cast<int>(board_.toggles.size()), [this](int button) {
            // Buttons count from 1 and the table from 0. With the rows {1, 2} and {2, 3} and all
            // lights off, pressing both buttons leaves 1 and 3 on, since light 2 is toggled twice.
            for (const int number : board_.toggles[static_cast<std::size_t>(button - 1)]) {
                Clip& light = part(board_.lights, number);
                light.gotoAndStop(light.frame() == on ? off : on);
            }
            test();
        });
    }

    bool atGoal() const override {
        // Builds a goal of `lightCount` twos, so that number must cover every light that has to be
        // on.
        return shows(board_.lights, std::vector<int>(static_cast<std::size_t>(board_.lightCount), on));
    }

    LightSwitches board_;
};

class RotationWidget final : public Puzzle {
public:
    RotationWidget(const Scene& scene, RotationPuzzle board, const Solving& solving)
        : Puzzle(scene, solving), board_(std::move(board)) {
        // Reads the member, because the parameter has been moved from by now.
        run(deal(board_.pieces, board_.start));
    }

private:
    void arm() override {
        controls(board_.buttons, static_cast<int>(board_.cycles.size()), [this](int button) {
            const std::vector<int>& cycle = board_.cycles[static_cast<std::size_t>(button - 1)];
            // Exchanging neighbours along the cycle carries the first frame to its end: 5, 6, 7
            // becomes 6, 5, 7 and then 6, 7, 5. A cycle of one piece or none changes nothing.
            for (std::size_t i = 1; i < cycle.size(); ++i) {
                exchangeFrames(part(board_.pieces, cycle[i - 1]), part(board_.pieces, cycle[i]));
            }
            test();
        });
    }

    bool atGoal() const override { return shows(board_.pieces, board_.goal); }

    RotationPuzzle board_;
};

}  // namespace

Action slidingPuzzle(const SlidingPuzzle& board, const Solving& solving) {
    return widget<SlidingWidget>(board, solving);
}

Action lightSwitches(const LightSwitches& board, const Solving& solving) {
    return widget<LightsWidget>(board, solving);
}

Action rotationPuzzle(const RotationPuzzle& board, const Solving& solving) {
    return widget<RotationWidget>(board, solving);
}

}  // namespace doors::rooms
