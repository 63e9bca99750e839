// The chamber's four puzzles.
#include <array>

#include "rooms/framework/families.h"
#include "rooms/framework/pointer_drag.h"
#include "rooms/level3/level3.h"

namespace doors::rooms::level3 {

namespace {

/// The clock's hands are dragged round. A hand counts if it was last let go on its mark, with the gate open.
class ClockHands final : public Puzzle {
public:
    using Puzzle::Puzzle;

private:
    struct Hand {
        std::string name;
        std::string tip;
        std::string mark;
        double offset = 0;  ///< undoes the angle at which it is drawn
        bool counts = false;
    };

    void arm() override {
        for (Hand& hand : hands_) control(hand.name, [this, &hand] { grab(hand); });
    }

    void grab(Hand& hand) {
        followPointer(
            part(hand.name), [this, &hand] { turnTowardsPointer(part(hand.name), clip(), hand.offset); },
            [this, &hand] { drop(hand); });
    }

    void drop(Hand& hand) {
        hand.counts = part(hand.name).child(hand.tip).overlaps(part(hand.mark)) && gateOpen();
        if (hand.counts) test();
    }

    bool atGoal() const override { return hands_[0].counts && hands_[1].counts; }

    std::array<Hand, 2> hands_{{{"bigneedle", "hit", "hit1", 95}, {"smallneedle", "blue", "hit2", 55}}};
};

}  // namespace

Action clockPuzzle() {
    return widget<ClockHands>(Solving{.gate = "n1",
                                      .testAfter = 200ms,
                                      .interstitial = Interstitial::afterActions,
                                      .staysLive = true,
                                      .onSolved = {set("openclk"), freefun(1), frame("/clock1", 3)}});
}

// The dials then read 7 5 3 1, as on the back of the dialer.
Action drawerLock() {
    return dialLock({.dials = "z", .answer = {8, 6, 4, 2}}, {.armAfter = 300ms,
                                                             .gate = "n3",
                                                             .solveAfter = 500ms,
                                                             .interstitial = Interstitial::afterActions,
                                                             .onSolved = {set("opendialer"), freefun(2), goTo("s10")}});
}

// The view cannot be entered again, so Back stays away until the last piece has been taken.
Action photoPuzzle() {
    const Action take{hide("s12"), hide("hit_s12"), give(photoPiece), release(Guard::backButton)};
    const Action liftOut{moveTo("s12", {15, 87}), moveTo("hit_s12", {100, 122}), reveal("hit_s12", take)};
    return tileSwap({.goal = inOrder(12), .test = TileSwap::Test::afterSecondPress},
                    {.armAfter = 0ms,
                     .testAfter = 300ms,
                     .solveAfter = 300ms,
                     .interstitial = Interstitial::afterActions,
                     .onSolved = {liftOut, set("openswap"), freefun(3), hold(Guard::backButton)}});
}

// It has no gate: the lid of `boxpuz` keeps the finger off its start key.
Action memoryPuzzle() {
    return sequencePuzzle({.buttons = "puz.k",
                           .count = 11,
                           .litFrame = 3,
                           .show = SequencePuzzle::Show{.startButton = "puz.button1", .answerAfter = 300ms}},
                          {.armAfter = 0ms,
                           .solveAfter = 300ms,
                           .interstitial = Interstitial::afterActions,
                           .onSolved = {set("openbutton"), goTo("s13")}});
}

}  // namespace doors::rooms::level3
