// The clockwork box's lock: the gear sets four hands running, and stops those that were picked as they pass their mark.
#include <algorithm>
#include <array>
#include <set>

#include "rooms/framework/puzzle.h"
#include "rooms/level12/level12.h"

namespace doors::rooms::level12 {

namespace {

/// The gear stops a dial on the frames `first` to `last`. One that has just run past them still counts.
struct Mark {
    int dial = 0;
    int first = 0;
    int last = 0;
};

constexpr std::array<Mark, 4> marks{{{1, 102, 106}, {2, 72, 79}, {3, 163, 168}, {4, 1, 7}}};
/// It stays stopped only while it is the dial picked last, and stopping it tries the lock.
constexpr int finalDial = 4;
constexpr int restartFrame = 2;
constexpr int frameThatRunsOn = 150;

class TimingDials final : public Puzzle {
public:
    using Puzzle::Puzzle;

private:
    void arm() override {
        control("gear1", [this] { pressGear(); });
        controls("s", static_cast<int>(marks.size()), [this](int dial) { pick(dial); });
    }

    void pick(int dial) {
        picked_.erase(finalDial);
        picked_.insert(dial);
        for (const Mark& mark : marks) part("s", mark.dial).setGlow({});
        part("s", dial).setGlow(thinGlow);
    }

    void pressGear() {
        for (const Mark& mark : marks) {
            Clip& dial = part("s", mark.dial);
            const int now = dial.frame();
            if (picked_.contains(mark.dial) && now >= mark.first && now <= mark.last) {
                dial.stop();
            } else {
                dial.gotoAndPlay(picked_.empty() && now != frameThatRunsOn ? restartFrame : now);
            }
        }
        if (!part("s", finalDial).playing()) test();
    }

    bool atGoal() const override {
        return std::ranges::all_of(marks, [this](const Mark& mark) {
            const int now = part("s", mark.dial).frame();
            return now >= mark.first && now <= mark.last + 1;
        });
    }

    std::set<int> picked_;
};

}  // namespace

Action timingDials() {
    return widget<TimingDials>(Solving{.armAfter = 300ms, .onSolved = {freefun(3), set("ghf"), frame("..", 2)}});
}

}  // namespace doors::rooms::level12
