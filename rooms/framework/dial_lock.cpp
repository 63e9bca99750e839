/*
 * Runs a lock whose dials are turned by presses until their frames match the answer. Both kinds of
 * control, the dials themselves or pairs of arrows, end in turn(), which moves one dial and then
 * tests the lock. The dials' frames are the only record of the current setting.
 */
#include "rooms/framework/families.h"

namespace doors::rooms {

namespace {

class DialLockWidget final : public Puzzle {
public:
    DialLockWidget(const Scene& scene, DialLock lock, const Solving& solving)
        : Puzzle(scene, solving), lock_(std::move(lock)) {}

private:
    void arm() override {
        if (lock_.arrows.empty()) {
            return controls(lock_.dials, static_cast<int>(lock_.answer.size()), [this](int dial) { turn(dial, +1); });
        }
        int dial = 0;
        for (const DialLock::Arrows& arrows : lock_.arrows) {
            // Raised before the handlers copy it, so the first pair turns dial 1.
            ++dial;
            control(arrows.up, [this, dial] { turn(dial, +1); });
            control(arrows.down, [this, dial] { turn(dial, -1); });
        }
    }

    void turn(int number, int by) {
        Clip& dial = part(lock_.dials, number);
        // Adding the frame count keeps the remainder from going negative: of 10 frames, 1 turned
        // back gives 10, and 10 turned on gives 1.
        dial.gotoAndStop((dial.frame() - 1 + by + dial.frameCount()) % dial.frameCount() + 1);
        if (!lock_.arrows.empty()) {
            const DialLock::Arrows& arrows = lock_.arrows[static_cast<std::size_t>(number - 1)];
            run({frame(arrows.up, dial.frame()), frame(arrows.down, dial.frame())});
        }
        test();
    }

    bool atGoal() const override { return shows(lock_.dials, lock_.answer); }

    DialLock lock_;
};

}  // namespace

Action dialLock(const DialLock& lock, const Solving& solving) {
    return widget<DialLockWidget>(lock, solving);
}

}  // namespace doors::rooms
