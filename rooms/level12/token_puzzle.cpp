// The compartment's lock: five tokens in two crossing grooves, of which the red one must get to the far end.
#include <algorithm>
#include <array>

#include "rooms/framework/puzzle.h"
#include "rooms/level12/level12.h"

namespace doors::rooms::level12 {

namespace {

// The values are the frames of the l clips, which is why an empty place is 1 and not 0.
enum Token { none = 1, blue, green, yellow, purple, red };

constexpr int placeCount = 9;
constexpr int goalPlace = 5;

/// The places in the direction of each arrow: left, up, right and down.
constexpr std::array<std::array<int, 5>, 4> ways{{{5, 4, 3, 2, 1}, {9, 8, 3, 7, 6}, {1, 2, 3, 4, 5}, {6, 7, 3, 8, 9}}};

// Red starts at place 1, with purple in its way on 3, where the grooves cross, and green on the
// goal, 5. Blue and yellow fill the ends of the other groove, 6 and 9.
Action startLayout() {
    return deal("l", {red, none, purple, none, green, blue, none, none, yellow});
}

class TokenPuzzle final : public Puzzle {
public:
    using Puzzle::Puzzle;

private:
    void arm() override {
        controls("l", placeCount, [this](int place) {
            if (tokenOn(place) != none) select(place);
        });
        controls("s", static_cast<int>(ways.size()), [this](int arrow) {
            push(arrow);
            test();
        });
        // The selected place survives a reset, but the token on it may not, so the glow is worked
        // out again.
        control("res", [this] {
            run(startLayout());
            showSelection();
        });
    }

    // Moves the selected token one place. With place 3 selected at the start, arrow 3 finds 4 as
    // the next place, sees it empty, swaps the two frames and selects 4. Nothing happens at the
    // end of a groove, before an occupied place or when the place is not in that groove.
    void push(int arrow) {
        const auto& way = ways[static_cast<std::size_t>(arrow - 1)];
        auto place = std::ranges::find(way, selected_);
        // The checks must stay in this order: the iterator is compared with the end before it is
        // advanced, and again before it is read.
        if (place == way.end() || ++place == way.end() || tokenOn(*place) != none) return;
        exchangeFrames(part("l", selected_), part("l", *place));
        select(*place);
    }

    void select(int place) {
        selected_ = place;
        showSelection();
    }

    void showSelection() const {
        for (int place = 1; place <= placeCount; ++place) {
            const bool lit = place == selected_ && tokenOn(place) != none;
            part("l", place).setGlow(lit ? std::optional(thinGlow) : std::nullopt);
        }
    }

    int tokenOn(int place) const { return part("l", place).frame(); }
    bool atGoal() const override { return tokenOn(goalPlace) == red; }

    // 0 means no selection. It occurs in no groove, so the arrows do nothing until a token is
    // picked.
    int selected_ = 0;
};

}  // namespace

Action tokenPuzzle() {
    const Solving solving = keptLive(usualLock("mbv", {set("njk1"), freefun(1), goTo("s6")}));
    return {startLayout(), widget<TokenPuzzle>(solving)};
}

}  // namespace doors::rooms::level12
