// One counter of seconds for each level, and the scores made of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/progress.h"
#include "stage/stage.h"

namespace doors::shell {

class LevelTimers {
public:
    LevelTimers(Stage& stage, Progress& progress) : stage_(stage), progress_(progress) {}

    /// Counts on from the seconds that the level already has, until it is won: leaving the room does not stop it.
    void start(int level);
    /// Stops the level's timer and takes its score.
    void scoreFunc(int level);

    // While either is set, the timers of all levels but 6, 7, 12 and 13 stand still.
    bool gamePauseVar = false;  ///< the game has lost the focus
    bool optionsVar = false;    ///< the options panel is open

private:
    void timerFunc(int level);
    TimerId& tId(int level) { return tIds_.at(static_cast<std::size_t>(level - 1)); }

    Stage& stage_;
    Progress& progress_;
    std::array<TimerId, levelCount> tIds_{};
};

struct Totals {
    std::int64_t overallScore = 0;
    std::int64_t overallTime = 0;  ///< in seconds
};

Totals totalScrCalculation(const Progress& progress);

/// Minutes and seconds: 65 gives "01:05", 6000 gives "100:00".
std::string timeText(std::int64_t seconds);

}  // namespace doors::shell
