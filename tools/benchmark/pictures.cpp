/*
 * Plays each room's walkthrough in a headless game and times every event together with the
 * painting that follows it. `TimedPlayer` breaks drags and waits up into single events for
 * `Bench::time`, which sorts the times into three kinds by what was on view before. While the
 * stage rests, `Bench::idle` lets the painter work ahead, and its overrun is charged to the next
 * event. `measurePictures` prints a row for each room, then the totals against their limits.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <deque>
#include <utility>

#include "platform/pictures/painter.h"
#include "tests/walkthroughs/player.h"
#include "tools/benchmark/benchmark.h"
#include "tools/benchmark/samples.h"

namespace doors::benchmark {

namespace {

using walkthroughs::Player;

// Indexes the names, the limits and the samples, so its order must match theirs; `kindCount` stays
// last to give their size.
enum Kind : std::size_t { firstSight, anyOther, entering, kindCount };
constexpr std::array<const char*, kindCount> kindNames{"first sight of a view", "any other picture", "entering a room"};
constexpr std::array<double, kindCount> worstAllowed{80, 16, 150};
/// A view counts as seen lately while it is among this many last ones.
constexpr std::size_t latelySeenViews = 3;
constexpr Millis screenFrame = 16ms;

/// Paints as the window does, with a buffer in place of the window's surface, and notes how long each picture took.
class Bench {
public:
    HeadlessGame game;
    std::array<Samples, kindCount> room;
    std::array<Samples, kindCount> overall;

    /// Times an event up to its finished picture. One that changes nothing on the screen is not counted.
    void time(const Handler& event) {
        const bool wasInRoom = game.room() != nullptr;
        const Stopwatch watch;
        event();
        const bool painted = show();
        // The overrun is taken and cleared even if this event is not counted below, so it cannot
        // be charged twice.
        const double took = watch.milliseconds() + std::exchange(heldUp_, 0);
        if (!painted || !game.room()) return;

        const std::string view = game.room()->plan().folder() + " " + std::string(game.room()->view());
        // Erasing before appending moves a view to the end and keeps it in the list once. After A,
        // B, C, D the list holds B, C, D: going back to A is a first sight again, going back to B
        // is not.
        const bool seenLately = std::erase(lately_, view) != 0;
        lately_.push_back(view);
        if (lately_.size() > latelySeenViews) lately_.pop_front();
        const Kind kind = !wasInRoom ? entering : seenLately ? anyOther : firstSight;
        const int examined = game.room()->panels().examined();
        for (auto* samples : {&room, &overall}) {
            (*samples)[kind].add(took, examined != 0 ? view + numbered(", panel of item ", examined) : view);
        }
    }

    /// Lets the painter draw ahead, for no longer than the game is idle. What runs over counts against the next event.
    void idle(Millis time) {
        const Stopwatch watch;
        // Negative while idle time is left. If 16 ms are free and a drawing ends after 20, then 4
        // ms are held up and the loop stops.
        const auto over = [&] { return watch.milliseconds() - static_cast<double>(time.count()); };
        while (over() < 0 && painter_.drawAhead(game.stage())) heldUp_ = std::max(over(), 0.0);
    }

    bool show() {
        const platform::PixelBox damage = painter_.paint(game.stage());
        copy(damage);
        return !damage.empty();
    }

    // Copying without painting gives a yardstick for the other times.
    double plainCopy() {
        Samples copies;
        for (int i = 0; i < 101; ++i) {
            const Stopwatch watch;
            copy({0, 0, screenWidth, screenHeight});
            copies.add(watch.milliseconds());
        }
        return copies.median();
    }

private:
    void copy(const platform::PixelBox& box) {
        // Goes row by row, since the box may be narrower than the screen. `surface_` is indexed in
        // pixels but the painter's memory in bytes, so `x` is multiplied by the size of a pixel
        // there and the stride is not.
        for (std::ptrdiff_t y = box.y; y < box.y + box.height; ++y) {
            std::memcpy(&surface_[y * screenWidth + box.x],
                        painter_.pixels() + y * painter_.stride() + box.x * sizeof surface_[0],
                        box.width * sizeof surface_[0]);
        }
    }

    platform::Painter painter_{screenWidth, screenHeight};
    std::vector<std::uint32_t> surface_ = std::vector<std::uint32_t>(std::size_t{screenWidth} * screenHeight);
    std::deque<std::string> lately_;
    double heldUp_ = 0;
};

class TimedPlayer final : public Player {
public:
    TimedPlayer(Bench& bench, int level) : Player(bench.game, level), bench_(bench) {}

    void drag(const std::vector<Point>& path) override {
        Stage& stage = game().stage();
        const auto touch = [&](void (Stage::*event)(Point), Point at) {
            // Advancing to the present moment is part of the measured event, so what the stage
            // does at once after a touch counts towards it.
            bench_.time([&] {
                (stage.*event)(at);
                stage.advanceTo(stage.now());
            });
        };
        // The path must have at least one point; the first gets both the press and a move.
        touch(&Stage::pointerDown, path.front());
        for (const Point point : path) touch(&Stage::pointerMove, point);
        touch(&Stage::pointerUp, path.back());
        wait(0ms);
    }

private:
    void advanceTo(Millis time) override {
        Stage& stage = game().stage();
        // The body runs at least once, so an advance by 0 ms is timed too. During a tween, 40 ms
        // pass in steps of 16, 16 and 8; at rest the whole wait is one step, and the painter may
        // use it first.
        do {
            const Millis next = stage.tweening() ? std::min(time, stage.now() + screenFrame) : time;
            if (!stage.tweening()) bench_.idle(next - stage.now());
            bench_.time([&] { stage.advanceTo(next); });
        } while (stage.now() < time);
    }

    Bench& bench_;
};

void printRow(const std::string& name, const std::array<Samples, kindCount>& samples) {
    std::printf("%-8s", name.c_str());
    for (const Samples& kind : samples) std::printf(" %15.1f / %5.1f", kind.median(), kind.worst());
    std::printf("\n");
}

}  // namespace

void measurePictures() {
    std::printf("From the touch to the finished picture at %d x %d, in ms: median / worst\n\n%8s", screenWidth,
                screenHeight, "");
    for (const char* name : kindNames) std::printf(" %23s", name);
    std::printf("\n");

    Bench bench;
    for (const rooms::RoomPlan* plan : rooms::allRooms()) {
        // Only the room's own figures start afresh; `overall` goes on collecting.
        bench.room = {};
        bench.game.turnToLevel(plan->level);
        // Paints the turn to the level off the clock, so that it is not charged to entering the
        // room.
        bench.show();
        bench.time([&] { bench.game.enterLevel(plan->level); });
        TimedPlayer(bench, plan->level).escape();
        printRow(plan->folder(), bench.room);
    }
    printRow("all", bench.overall);

    std::printf("\n");
    for (std::size_t kind = 0; kind < kindCount; ++kind) {
        const Samples& samples = bench.overall[kind];
        std::printf("%s: %zu of %zu above %.0f ms; the worst in %s\n", kindNames[kind],
                    samples.countAbove(worstAllowed[kind]), samples.count(), worstAllowed[kind],
                    samples.worstPlace().c_str());
    }
    std::printf("a plain copy of the screen: %.2f ms\n\n", bench.plainCopy());
}

}  // namespace doors::benchmark
