// The two halves of the benchmark. Each prints its figures.
#pragma once

#include <chrono>
#include <string>

namespace doors::benchmark {

inline constexpr int screenWidth = 1920;
inline constexpr int screenHeight = 1080;

/// Follows the walkthroughs without a window, from each touch to its finished picture.
void measurePictures();
/// Runs the real program on a virtual screen: its start, its idling, its memory and its size.
void measureProgram(const std::string& program);

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

}  // namespace doors::benchmark
