/*
 * Turns flag names, counters, views and selections into tests that look at the room anew at each
 * call, so a table built once follows the room's later state. The tests capture their arguments by
 * value and need nothing of the table that made them. Compound conditions hold copies of their
 * parts, and these copies share the underlying tests.
 */
#include "rooms/framework/condition.h"

#include <algorithm>

#include "rooms/framework/room.h"

namespace doors::rooms {

namespace {

// Stops at the first part that fails, and holds for an empty list.
Condition allOf(const std::vector<Condition>& conditions) {
    return [conditions](const Room& room) {
        return std::ranges::all_of(conditions, [&](const Condition& holds) { return holds(room); });
    };
}

}  // namespace

Condition::Condition() = default;
Condition::Condition(const Condition& other) = default;
Condition& Condition::operator=(const Condition& other) = default;
Condition::~Condition() = default;

// Lets a plain literal stand for a condition; going through std::string would take two
// user-defined conversions, which the language does not make implicitly.
Condition::Condition(const char* flag) : Condition(std::string(flag)) {}

Condition::Condition(const std::string& flag) : Condition([flag](const Room& room) { return room.flags()[flag]; }) {}

Condition::Condition(std::initializer_list<Condition> all) : Condition(allOf(all)) {}

Condition no(const Condition& condition) {
    return [condition](const Room& room) { return !condition(room); };
}

Condition never() {
    return [](const Room&) { return false; };
}

// An empty list never holds, the reverse of allOf().
Condition anyOf(const std::vector<Condition>& conditions) {
    return [conditions](const Room& room) {
        return std::ranges::any_of(conditions, [&](const Condition& holds) { return holds(room); });
    };
}

Condition allSet(const std::string& prefix, int first, int last) {
    std::vector<Condition> flags;
    // If `first` is above `last`, no flag is listed and the result always holds.
    for (int number = first; number <= last; ++number) flags.emplace_back(numbered(prefix, number));
    return allOf(flags);
}

Condition equals(const std::string& counter, int value) {
    return [counter, value](const Room& room) { return room.flags().count(counter) == value; };
}

Condition inView(const std::string& label) {
    return [label](const Room& room) { return room.clip().frame() == room.clip().frameOf(label); };
}

Condition showsFrame(const std::string& path, int frame) {
    return [path, frame](const Room& room) {
        const Clip* clip = room.clip().find(path);
        // A clip that is not found counts as not showing the frame.
        return clip && clip->frame() == frame;
    };
}

Condition selected(int item) {
    return [item](const Room& room) { return room.items().dummy() == item; };
}

}  // namespace doors::rooms
