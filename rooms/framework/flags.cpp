/*
 * Turns the rows of a room's flag table into named values that are read and written by name. A row
 * is expanded into single names, and each gets the next place in the vector, which the map then
 * finds for every read and write.
 */
#include "rooms/framework/flags.h"

#include "stage/clip.h"

namespace doors::rooms {

FlagRow counter(std::string name, std::string meaning, int start) {
    return {std::move(name), std::move(meaning), true, start};
}

void Flags::declare(const FlagRow& row) {
    const std::size_t dots = row.name.find("..");
    if (dots == std::string::npos) return declareOne(row.name, row);

    // In "use1..6" the dots stand at 4 and the last non-digit before them at 2, so the prefix is
    // "use" and the numbers run from 1 to 6.
    const std::size_t digits = row.name.find_last_not_of("0123456789", dots - 1) + 1;
    const int last = std::stoi(row.name.substr(dots + 2));
    for (int number = std::stoi(row.name.substr(digits)); number <= last; ++number) {
        declareOne(numbered(row.name.substr(0, digits), number), row);
    }
}

void Flags::declareOne(const std::string& name, const FlagRow& row) {
    // The place is the vector's size before the push below. A duplicate throws before anything is
    // pushed, so map and vector stay in step.
    if (!places_.emplace(name, flags_.size()).second) throw std::logic_error("flag '" + name + "' is declared twice");
    flags_.push_back({name, row.start, row.counter});
}

bool Flags::setOnce(std::string_view name) {
    const bool wasClear = !(*this)[name];
    set(name);
    return wasClear;
}

std::size_t Flags::placeOf(std::string_view name) const {
    const auto found = places_.find(name);
    if (found == places_.end()) throw Missing("no flag '" + std::string(name) + "' in this room");
    return found->second;
}

}  // namespace doors::rooms
