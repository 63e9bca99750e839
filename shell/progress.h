// What the player has chosen and achieved: the working copies of all that is saved.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace doors::shell {

inline constexpr int levelCount = 13;

struct LevelResult {
    int gameScore = 0;
    int timeCount = 0;  ///< in seconds
};

struct Progress {
    int strloc = 1;                   ///< the number of the language
    std::optional<std::string> loc1;  ///< its shown name, once one has been chosen
    std::optional<int> loc2;          ///< the frame of its flag
    double selectCnt = levelCount;    ///< levels 1 to this are open
    std::array<LevelResult, levelCount> results;

    LevelResult& result(int level) { return results.at(static_cast<std::size_t>(level - 1)); }
    const LevelResult& result(int level) const { return results.at(static_cast<std::size_t>(level - 1)); }
};

}  // namespace doors::shell
