// The laptop's bars. Two share each track, and one that has no room left to grow falls back to its first cell.
#include <utility>

#include "rooms/level11/level11.h"

namespace doors::rooms::level11 {

namespace {

constexpr int cellsInTrack = 11;

class PairedBars final : public Puzzle {
public:
    PairedBars(const Scene& scene, std::vector<int> goal, const Solving& solving)
        : Puzzle(scene, solving), goal_(std::move(goal)) {}

private:
    void arm() override {
        controls("s", static_cast<int>(goal_.size()), [this](int number) { raise(number); });
    }

    void raise(int number) {
        Clip& bar = part("l", number);
        const Clip& partner = part("l", number % 2 == 1 ? number + 1 : number - 1);
        bar.gotoAndStop(bar.frame() + partner.frame() < cellsInTrack ? bar.frame() + 1 : 1);
        test();
    }

    bool atGoal() const override { return shows("l", goal_); }

    std::vector<int> goal_;
};

}  // namespace

Action pairedBars(const std::vector<int>& goal, const Solving& solving) {
    return widget<PairedBars>(goal, solving);
}

}  // namespace doors::rooms::level11
