// Questions about a room, for its tables.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace doors::rooms {

class Room;

/// "ph2" holds while that flag is set, {"ph25", no("ph5")} while all its parts hold, and {} always.
class Condition {
public:
    using Test = std::function<bool(const Room&)>;

    Condition();
    Condition(const char* flag);
    Condition(const std::string& flag);
    Condition(std::initializer_list<Condition> all);
    template <class F>
    requires(!std::same_as<F, Condition> && std::predicate<const F&, const Room&>) Condition(F test)
        : test_(std::make_shared<const Test>(std::move(test))) {}
    // Out of line, which keeps the code of the rooms' tables small.
    Condition(const Condition& other);
    Condition& operator=(const Condition& other);
    ~Condition();

    bool operator()(const Room& room) const { return !test_ || (*test_)(room); }

private:
    std::shared_ptr<const Test> test_;
};

Condition no(const Condition& condition);
Condition never();
Condition anyOf(const std::vector<Condition>& conditions);
/// allSet("use", 4, 7) holds when `use4` to `use7` are all set.
Condition allSet(const std::string& prefix, int first, int last);
Condition equals(const std::string& counter, int value);
Condition inView(const std::string& label);
/// The clip at this path from the room stands in the view, on that frame.
Condition showsFrame(const std::string& path, int frame);
/// The item is the selected one.
Condition selected(int item);

}  // namespace doors::rooms
