// A room's progress: named flags and counters, each declared once.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace doors::rooms {

/// A row of a room's table of flags. The name "use1..6" declares `use1` to `use6`.
struct FlagRow {
    std::string name;
    std::string meaning;
    bool counter = false;
    int start = 0;
};

/// A row for a whole number.
FlagRow counter(std::string name, std::string meaning, int start = 0);

/// Reading or writing a name that was not declared throws Missing.
class Flags {
public:
    struct Flag {
        std::string name;
        int value = 0;
        bool counter = false;
    };

    /// Throws if a name is declared already.
    void declare(const FlagRow& row);
    bool declared(std::string_view name) const { return places_.contains(name); }

    bool operator[](std::string_view name) const { return count(name) != 0; }
    int count(std::string_view name) const { return flags_[placeOf(name)].value; }
    void set(std::string_view name, int value = 1) { flags_[placeOf(name)].value = value; }
    void clear(std::string_view name) { set(name, 0); }
    void add(std::string_view name, int amount) { set(name, count(name) + amount); }
    /// For once-guards: sets the flag, and tells whether it was clear.
    bool setOnce(std::string_view name);

    /// In the order of declaration.
    const std::vector<Flag>& all() const { return flags_; }

private:
    void declareOne(const std::string& name, const FlagRow& row);
    std::size_t placeOf(std::string_view name) const;

    std::vector<Flag> flags_;
    std::map<std::string, std::size_t, std::less<>> places_;
};

}  // namespace doors::rooms
