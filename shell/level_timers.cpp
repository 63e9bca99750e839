/*
 * Counts the seconds spent on each level and turns them into scores. start() sets a timer that
 * adds to the level's stored result each second, and scoreFunc() stops it and works out the score
 * from that count.
 */
#include "shell/level_timers.h"

#include <limits>

namespace doors::shell {

namespace {

bool pausable(int level) {
    return level != 6 && level != 7 && level != 12 && level != 13;
}

std::string twoDigits(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

void LevelTimers::start(int level) {
    // Without this, entering a level again would leave two timers adding to the same count.
    stage_.root().cancel(tId(level));
    tId(level) = stage_.root().every(1000ms, [this, level] { timerFunc(level); });
}

void LevelTimers::timerFunc(int level) {
    if (pausable(level) && (gamePauseVar || optionsVar)) return;
    int& seconds = progress_.result(level).timeCount;
    // Stops at the largest int, since going past it would be undefined.
    if (seconds < std::numeric_limits<int>::max()) ++seconds;
}

void LevelTimers::scoreFunc(int level) {
    stage_.root().cancel(tId(level));
    LevelResult& result = progress_.result(level);
    // 50 seconds give 50000 / 50 * 100 = 100000. Zero seconds score 0, which avoids the division.
    result.gameScore = result.timeCount == 0 ? 0 : static_cast<int>(50000.0 / result.timeCount * 100);
}

Totals totalScrCalculation(const Progress& progress) {
    Totals totals;
    for (const LevelResult& result : progress.results) {
        totals.overallScore += result.gameScore;
        totals.overallTime += result.timeCount;
    }
    return totals;
}

std::string timeText(std::int64_t seconds) {
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace doors::shell
