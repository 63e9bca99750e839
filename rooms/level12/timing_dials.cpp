// The clockwork box's lock: the gear sets four hands running, and stops those that were picked as they pass their mark.
#include <algorithm>
#include <array>

#include "rooms/framework/puzzle.h"
#include "rooms/framework/room.h"
#include "rooms/level12/level12.h"

namespace doors::rooms::level12 {

namespace {

/// The gear stops a dial on the frames `first` to `last`. One that has just run past them still counts.
struct Mark {
    int dial = 0;
    int first = 0;
    int last = 0;
    /// The flag that remembers that the dial has been picked. Without one, it must be the dial picked last.
    const char* picked = nullptr;
};

constexpr std::array<Mark, 4> marks{{{1, 102, 106, "lw"}, {2, 72, 79, "lw1"}, {3, 163, 168, "lw2"}, {4, 1, 7}}};
/// Stopping it tries the lock.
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
        pickedLast_ = dial;
        for (const Mark& mark : marks) {
            part("s", mark.dial).setGlow(mark.dial == dial ? std::optional(thinGlow) : std::nullopt);
            if (mark.dial == dial && mark.picked) room().flags().set(mark.picked);
        }
    }

    bool mayStop(const Mark& mark) const {
        return mark.picked ? room().flags()[mark.picked] : mark.dial == pickedLast_;
    }

    void pressGear() {
        for (const Mark& mark : marks) {
            Clip& dial = part("s", mark.dial);
            const int now = dial.frame();
            if (mayStop(mark) && now >= mark.first && now <= mark.last) {
                dial.stop();
            } else {
                dial.gotoAndPlay(pickedLast_ == 0 && now != frameThatRunsOn ? restartFrame : now);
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

    int pickedLast_ = 0;
};

}  // namespace

Action timingDials() {
    return widget<TimingDials>(Solving{.armAfter = 300ms, .onSolved = {freefun(3), set("ghf"), frame("..", 2)}});
}

}  // namespace doors::rooms::level12
