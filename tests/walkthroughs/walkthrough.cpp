/*
 * Builds steps out of a caption, a place, a condition and an action, which does nothing until it
 * is called with a player. The lambdas hold copies of their arguments, since a step outlives the
 * call that made it. `unless` widens the condition of a finished step, and `walkthroughOf` looks a
 * level up in the shared list.
 */
#include "tests/walkthroughs/walkthrough.h"

#include <algorithm>

#include "tests/walkthroughs/player.h"

namespace doors::walkthroughs {

Step take(const Place& place, const std::string& pickUp) {
    // The last part of the path names the item: "a.b.key" gives "key". Without a dot, `rfind`
    // gives `npos`, which wraps to 0 when 1 is added, so the whole path is the name.
    const std::string name = pickUp.substr(pickUp.rfind('.') + 1);
    const Condition taken = [name](const rooms::Room& room) { return room.items().taken(name); };
    return {"take " + name, place, taken, [pickUp](Player& player) { player.tap(pickUp); }};
}

Step press(const Place& place, const std::string& path, const Condition& done) {
    return {"press " + path, place, done, [path](Player& player) { player.tap(path); }};
}

Step use(const Place& place, int item, const std::string& target, const Condition& done) {
    return {numbered("use ", item) + " on " + target, place, done, [=](Player& player) { player.use(item, target); }};
}

Step visit(const Place& place, const Condition& done) {
    return {"look", place, done, [](Player&) {}};
}

Step turnDials(const Place& place, const std::string& prefix, const std::vector<int>& answer, const Condition& done) {
    return {"turn " + prefix, place, done, [=](Player& player) { player.turnDials(prefix, answer); }};
}

Step swapTiles(const Place& place, const std::string& prefix, const std::vector<int>& goal, const Condition& done,
               const std::vector<std::vector<int>>& neighbours) {
    // The table may be the temporary of the default argument, so a reference to it would dangle by
    // the time the step is made.
    return {"sort " + prefix, place, done, [=](Player& player) { player.swapTiles(prefix, goal, neighbours); }};
}

Step pressInOrder(const Place& place, const std::string& prefix, const std::vector<int>& numbers,
                  const Condition& done) {
    return {"key in " + prefix, place, done, [=](Player& player) {
                player.enterAfresh();
                player.tapEach(prefix, numbers);
            }};
}

Step unless(const Condition& needless, Step step) {
    // A needless step passes for done. The old condition is copied into the list before it is
    // replaced.
    step.done = anyOf({step.done, needless});
    return step;
}

Condition won() {
    return [](const rooms::Room& room) { return room.won(); };
}

const Walkthrough& walkthroughOf(int level) {
    // Both calls give the same vector, so the iterators may be compared.
    const auto found = std::ranges::find(allWalkthroughs(), level, &Walkthrough::level);
    if (found == allWalkthroughs().end()) throw Missing(numbered("no walkthrough for level ", level));
    return *found;
}

}  // namespace doors::walkthroughs
