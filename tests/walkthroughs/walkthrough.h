// How a room is escaped, written so that it can be picked up from any state.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rooms/framework/condition.h"
#include "stage/clip.h"

namespace doors::walkthroughs {

class Player;
using rooms::allSet;
using rooms::anyOf;
using rooms::Condition;
using rooms::equals;
using rooms::no;

/// Where a step is made: in a view, or in the panel of an item.
struct Place {
    Place(const char* label) : view(label) {}
    Place(std::string label) : view(std::move(label)) {}
    Place(int item) : examined(item) {}

    std::string view;
    int examined = 0;
};

struct Step {
    std::string caption;
    Place place;
    /// The step is skipped if this holds, and must hold a little while after it.
    Condition done;
    std::function<void(Player&)> act;
};

/// The way into a view that no hotspot leads to: a tap on that clip.
struct Route {
    std::string to;
    Place from;
    std::string tap;
    /// What must be done there first, if anything.
    std::function<void(Player&)> prepare;
};

struct Walkthrough {
    int level = 0;
    std::vector<Route> routes;
    std::vector<Step> steps;
    /// From the start of the room-won sequence to the score screen.
    Millis endDelay{};
};

// Steps. Paths start at the room; unnamed clips are left out of them.

/// Takes the pick-up, unless it has been taken.
Step take(const Place& place, const std::string& pickUp);
Step press(const Place& place, const std::string& path, const Condition& done);
Step use(const Place& place, int item, const std::string& target, const Condition& done);
/// Only goes there.
Step visit(const Place& place, const Condition& done);
/// Taps `prefix`1, `prefix`2 and so on until they show the answer.
Step turnDials(const Place& place, const std::string& prefix, const std::vector<int>& answer, const Condition& done);
/// Exchanges tiles until they show the goal: any two, or those that the table makes neighbours.
Step swapTiles(const Place& place, const std::string& prefix, const std::vector<int>& goal, const Condition& done,
               const std::vector<std::vector<int>>& neighbours = {});
/// Enters the view afresh, then taps `prefix` with each of the numbers.
Step pressInOrder(const Place& place, const std::string& prefix, const std::vector<int>& numbers,
                  const Condition& done);
/// The step is left out while the condition holds.
Step unless(const Condition& needless, Step step);
/// The room-won sequence has started.
Condition won();

/// One for each room, in no order.
const std::vector<Walkthrough>& allWalkthroughs();
/// Throws if the level has none.
const Walkthrough& walkthroughOf(int level);

}  // namespace doors::walkthroughs
