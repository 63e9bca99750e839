/*
 * Measures the real program from outside: its file size, the time to its first picture, its
 * processor time at rest and its resident memory over ten rounds of play. `Running` starts it on a
 * virtual screen beside a headless twin, whose stage tells where a clip lies; a click on a clip
 * goes to both. Nothing is read back from the screen to match the two, so both must spend the same
 * pauses, or the twin's places no longer fit. `ClickingPlayer` lets the walkthrough code drive the
 * pair.
 */
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/walkthroughs/tour.h"
#include "tools/benchmark/benchmark.h"
#include "tools/benchmark/samples.h"
#include "tools/screen/virtual_screen.h"

namespace doors::benchmark {

namespace {

using walkthroughs::Player;
constexpr double megabyte = 1024 * 1024;

// A file that cannot be opened gives no words, and `at` in the callers then throws.
std::vector<std::string> wordsOf(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istream_iterator<std::string>(file), {}};
}

/// The program with its music on, and a windowless twin that tells where to click.
class Running {
public:
    Running(const VirtualScreen& screen, const std::string& program)
        : screen_(screen), process_(screen.command(program, data_.path(), "dummy")) {
        twin.finishLoading();
        std::this_thread::sleep_for(twin.stage().now() + 1s);
    }

    HeadlessGame twin;

    void click(Point place, Millis pause) const {
        screen_.click(place);
        std::this_thread::sleep_for(pause);
    }

    void click(const std::string& path, Millis pause) {
        // The place is looked up before the twin is tapped, as the tap may change what lies there.
        click(twin.stage().pointReaching(twin.clip(path)).value(), pause);
        twin.tap(path);
        twin.wait(pause);
    }

    void enterLevel(int level) {
        if (twin.room()) {
            click("options", 600ms);
            // The key goes to the real program alone: at a count of 2 it is pressed, at 3 it is
            // not.
            if (twin.interstitials() % 2 == 0) screen_.pressKey("Escape");  // every second request shows one
            click("optionsPanel.levelSelectBtn", 300ms);
        }
        if (twin.screen() == "playPage") click("play_btn", 300ms);
        while (const char* arrow = twin.arrowTowards(level)) click(arrow, 1200ms);
        click(numbered("coml.comlevel.levl", level), 300ms);
    }

    double residentMegabytes() const {
        // The second word of `statm` is the resident size in pages: 25600 pages of 4096 bytes make
        // 100 MB.
        return std::stod(wordsOf(procFolder() / "statm").at(1)) * static_cast<double>(sysconf(_SC_PAGESIZE)) / megabyte;
    }

    /// Of all its threads.
    double processorMilliseconds() const {
        double nanoseconds = 0;
        for (const auto& thread : std::filesystem::directory_iterator(procFolder() / "task")) {
            // The first word of `schedstat` is the thread's time on a processor, in nanoseconds.
            nanoseconds += std::stod(wordsOf(thread.path() / "schedstat").at(0));
        }
        return nanoseconds / 1e6;
    }

private:
    std::filesystem::path procFolder() const { return "/proc/" + std::to_string(process_.id()); }

    const VirtualScreen& screen_;
    // Must stand before `process_`, which needs the path for its start; the process is then also
    // destroyed before the folder.
    ScratchFolder data_;
    Process process_;
};

class ClickingPlayer final : public Player {
public:
    ClickingPlayer(Running& real, int level) : Player(real.twin, level), real_(real) {}

    void drag(const std::vector<Point>& path) override {
        // The real program gets one click at the start of the path, the twin the whole path.
        real_.click(path.front(), 0ms);
        Player::drag(path);
        // An animation that starts by itself holds the view for as long on the real clock.
        const Millis start = game().stage().now();
        // Waits at least once, then until the guards report no animation: one of 250 ms takes
        // three waits, and the real program is given 300 ms.
        for (wait(100ms); room().guards().animating();) wait(100ms);
        std::this_thread::sleep_for(game().stage().now() - start);
    }

private:
    Running& real_;
};

void measureStart(const std::string& program) {
    Samples starts;
    for (int i = 0; i < 7; ++i) {
        // Each run gets a new screen and a new data folder, both made before the clock starts. A
        // start that lights nothing is entered with about 10000 ms.
        const VirtualScreen screen(screenWidth, screenHeight);
        const ScratchFolder data;
        const Stopwatch watch;
        const Process process(screen.command(program, data.path(), "dummy"));
        while (!screen.lit() && watch.milliseconds() < 10'000) std::this_thread::sleep_for(1ms);
        starts.add(watch.milliseconds());
    }
    std::printf("the first picture after the start: %.0f ms median, %.0f ms worst\n", starts.median(), starts.worst());
}

void measureIdling(Running& real) {
    real.enterLevel(1);
    std::this_thread::sleep_for(1s);
    const double before = real.processorMilliseconds();
    const Stopwatch watch;
    std::this_thread::sleep_for(10s);
    // Divides by the measured time, as a sleep may last longer than asked: 50 ms of processor time
    // in 10000 ms are 0.5 %.
    const double share = (real.processorMilliseconds() - before) / watch.milliseconds();
    std::printf("idle in a room with the music on: %.2f %% of a core\n", share * 100);
}

}  // namespace

void measureProgram(const std::string& program) {
    std::printf("the program: %.1f MB\n", static_cast<double>(std::filesystem::file_size(program)) / megabyte);
    measureStart(program);

    const VirtualScreen screen(screenWidth, screenHeight);
    Running real(screen, program);
    measureIdling(real);
    // Whatever grows with play shows between the second round and the last.
    constexpr int rounds = 10;
    for (int round = 1; round <= rounds; ++round) {
        for (const rooms::RoomPlan* plan : rooms::allRooms()) {
            real.enterLevel(plan->level);
            ClickingPlayer player(real, plan->level);
            lookAround(player);
        }
        // Rounds 1, 2 and 10 are printed.
        if (round > 2 && round < rounds) continue;
        std::printf("resident after round %d through every room's hotspots: %.0f MB\n", round,
                    real.residentMegabytes());
        // Brings the line out at once even into a pipe or a file, where it would otherwise sit in
        // the buffer during the long rounds.
        std::fflush(stdout);
    }
}

}  // namespace doors::benchmark
