/*
 * Carries a widget from arming to its solved actions. start() waits, checks armedWhile and calls
 * the subclass's arm(), which binds controls whose presses end in test(). That asks for the goal
 * and the gate together, and solve() then unbinds the controls, unless the widget stays live, and
 * runs the actions after their delay.
 */
#include "rooms/framework/puzzle.h"

#include <utility>

#include "rooms/framework/room.h"

namespace doors::rooms {

Solving usualLock(const Condition& gate, const Action& onSolved) {
    return {.armAfter = 300ms,
            .gate = gate,
            .solveAfter = 300ms,
            .interstitial = Interstitial::atSolvingTest,
            .onSolved = onSolved};
}

Solving usualBoard(const Condition& gate, const Action& onSolved) {
    Solving solving = usualLock(gate, onSolved);
    solving.armAfter = 0ms;
    return solving;
}

Solving liveBoard(const Condition& gate, const Action& onSolved) {
    Solving solving = usualLock(gate, onSolved);
    solving.armAfter.reset();
    return keptLive(solving);
}

Solving keptLive(Solving solving) {
    solving.staysLive = true;
    return solving;
}

// Takes only the room and the clip, so actions run later by the widget do not inherit the
// restoring value of the scene that made it.
Puzzle::Puzzle(const Scene& scene, const Solving& solving) : scene_{scene.room, scene.clip}, solving_(solving) {}

void Puzzle::start() {
    // armedWhile is read once, after the delay; if it fails, nothing here tries again.
    after(solving_.armAfter, [this] {
        if (solving_.armedWhile(room())) arm();
    });
}

void Puzzle::after(std::optional<Millis> delay, Handler handler) const {
    // Runs the handler inside this call, before the caller's next statement.
    if (!delay) return handler();
    clip().afterOnThisFrame(*delay, std::move(handler));
}

void Puzzle::control(const std::string& path, Handler press) {
    part(path).on(Input::press, std::move(press));
    controls_.push_back(path);
}

void Puzzle::controls(const std::string& prefix, int count, const std::function<void(int)>& press) {
    for (int number = 1; number <= count; ++number)
        control(numbered(prefix, number), [press, number] { press(number); });
}

void Puzzle::disarm() {
    // The list is emptied first, so a second call finds nothing to unbind.
    for (const std::string& path : std::exchange(controls_, {})) part(path).off(Input::press);
}

bool Puzzle::shows(const std::string& prefix, const std::vector<int>& frames) const {
    int number = 0;
    for (const int frame : frames) {
        // A 0 still uses up a number: {3, 0, 2} checks parts 1 and 3, yet part 2 is looked up too
        // and must exist.
        if (part(prefix, ++number).frame() != frame && frame != 0) return false;
    }
    return true;
}

bool Puzzle::gateOpen() const {
    return solving_.gate(room());
}

void Puzzle::test() {
    after(solving_.testAfter, [this] {
        // Judged when the delay ends, not at the press. Several tests may be waiting, and solved_
        // stops those that come after the first solve.
        if (!solved_ && atGoal() && gateOpen()) solve();
    });
}

void Puzzle::solve() {
    solved_ = !solving_.staysLive;
    if (solved_) disarm();
    if (solving_.interstitial == Interstitial::atSolvingTest) run(interAdFun());
    after(solving_.solveAfter, [this] {
        run(solving_.onSolved);
        if (solving_.interstitial == Interstitial::afterActions) run(interAdFun());
    });
}

void exchangeFrames(Clip& first, Clip& second) {
    const int frame = first.frame();
    first.gotoAndStop(second.frame());
    second.gotoAndStop(frame);
}

}  // namespace doors::rooms
