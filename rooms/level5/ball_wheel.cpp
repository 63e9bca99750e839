// The wheel behind the photo: four channels of two pockets each, filled from one loading slot by two push buttons.
#include "rooms/framework/puzzle.h"
#include "rooms/framework/room.h"
#include "rooms/level5/level5.h"

namespace doors::rooms::level5 {

namespace {

constexpr int pockets = 8;
constexpr int channels = 4;
constexpr Millis turnTime = 500ms;
const std::string slotFlag = "myvar";

/// Channel 0 has the pockets 1 and 2, the outer one first. The channels count clockwise from the left.
enum Side { left = 0, right = 2 };

std::string pocketFlag(int pocket) {
    return numbered(slotFlag, pocket);
}

Action showBall(const std::string& hollow, const std::string& flag) {
    return when(flag, frame(hollow, 2), frame(hollow, 1));
}

class BallWheel final : public Puzzle {
public:
    using Puzzle::Puzzle;

private:
    void arm() override {
        control("round", [this] { roundfn1(); });
        control("bt1", [this] { clickfn1(left); });
        control("bt2", [this] { clickfn1(right); });
    }

    /// A press on the wheel turns it by a quarter, clockwise.
    void roundfn1() {
        if (turning_) return;
        turning_ = true;
        Clip& wheel = part("round");
        wheel.tween({.rotation = wheel.rotation() + 360.0 / channels}, turnTime, [this] {
            turning_ = false;
            quarterTurns_ = (quarterTurns_ + 1) % channels;
        });
    }

    /// A push into the channel that faces the button on that side.
    void clickfn1(Side side) {
        if (!turning_) {
            const int outer = (side + channels - quarterTurns_) % channels * 2 + 1;
            if (room().flags()[pocketFlag(outer)]) {
                moveBall(pocketFlag(outer), pocketFlag(outer + 1));
            } else {
                moveBall(slotFlag, pocketFlag(outer));
            }
        }
        test();
    }

    void moveBall(const std::string& from, const std::string& to) const {
        run(when({from, no(to)}, {clear(from), set(to), showBalls()}));
    }

    bool atGoal() const override { return allSet(slotFlag, 1, pockets)(room()); }

    int quarterTurns_ = 0;
    bool turning_ = false;
};

}  // namespace

Action showBalls() {
    return {showBall("s1", slotFlag),
            forEach(1, pockets, [](int pocket) { return showBall(numbered("round.p", pocket), pocketFlag(pocket)); })};
}

Action ballWheel() {
    return {showBalls(), widget<BallWheel>(Solving{.armAfter = 100ms,
                                                   .solveAfter = 300ms,
                                                   .interstitial = Interstitial::afterActions,
                                                   .staysLive = true,
                                                   .onSolved = {set("openball"), goTo("s7")}})};
}

}  // namespace doors::rooms::level5
