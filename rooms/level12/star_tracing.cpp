// The star board: a ball is dragged over four sets of stars. What has been traced is kept in the room's flags.
#include <array>

#include "rooms/framework/pointer_drag.h"
#include "rooms/framework/puzzle.h"
#include "rooms/framework/room.h"
#include "rooms/level12/level12.h"

namespace doors::rooms::level12 {

namespace {

// The number picks the clip, the mark records the touch. One clip can serve several sets: s1
// belongs to all four, with the marks kl1, kl5, kl9 and kl13.
struct Star {
    int number = 0;
    const char* mark = nullptr;
    /// The mark without which a touch does not count, if any.
    const char* needs = nullptr;
};

// The order of the stars counts, because the last one is the star that glows once the set is
// traced.
struct StarSet {
    const char* traced = nullptr;
    std::array<Star, 4> stars;
};

// Every set is tested at each step, so a single touch of s9 sets kl6, kl10 and kl14. Star 11
// counts only after kl6; star 9 stands before it in the row, so its mark is already up to date
// when star 11 is checked.
constexpr std::array<StarSet, 4> starSets{{
    {"lk4", {{{1, "kl1"}, {2, "kl2"}, {3, "kl3"}, {4, "kl4"}}}},
    {"lk3", {{{1, "kl5"}, {9, "kl6"}, {13, "kl7"}, {11, "kl8", "kl6"}}}},
    {"lk2", {{{1, "kl9"}, {9, "kl10"}, {13, "kl11"}, {14, "kl12"}}}},
    {"lk1", {{{1, "kl13"}, {9, "kl14"}, {7, "kl15"}, {6, "kl16"}}}},
}};

constexpr Glow tracedGlow{0xFFFFFF, 1, 8, 8, 4, 4};
constexpr Point ballHome{0.2, 0.9};
constexpr double lineWidth = 4;
constexpr Colour lineColour = 0xFF0000;

class StarTracing final : public Puzzle {
public:
    using Puzzle::Puzzle;

private:
    void arm() override {
        control("ball", [this] { beginStroke(); });
    }

    // The pen starts at the pointer; otherwise the first line would run from the end of the
    // previous stroke.
    void beginStroke() {
        pen_ = clip().pointer();
        part("ball").startDrag(true);
        followPointer(
            part("ball"), [this] { extendStroke(); }, [this] { endStroke(); });
    }

    // Each move adds one segment from the last point. The stars are tested against the ball, not
    // against the line or the pointer.
    void extendStroke() {
        const Point pointer = clip().pointer();
        part("mc").drawLine({pen_, pointer, lineWidth, lineColour});
        pen_ = pointer;
        for (const StarSet& starSet : starSets) markTouchedStars(starSet);
    }

    // Marks are only ever set here, so a set can be completed over several strokes and, apart from
    // a star with needs, in any order. With three of four marks set, complete ends up false and
    // the traced flag waits.
    void markTouchedStars(const StarSet& starSet) const {
        Flags& flags = room().flags();
        bool complete = true;
        for (const Star& star : starSet.stars) {
            const bool counts = !star.needs || flags[star.needs];
            if (counts && part("ball").overlaps(part("s", star.number))) flags.set(star.mark);
            complete = complete && flags[star.mark];
        }
        if (complete) flags.set(starSet.traced);
    }

    void endStroke() {
        // Lifting the finger is as good as touching the last star of the last set.
        run({set("kl16"), lightTracedStars(), moveTo("ball", ballHome)});
        // The lines last for one stroke only. The progress stays in the flags and shows in the
        // glowing stars.
        part("mc").clearLines();
        test();
    }

    bool atGoal() const override { return allSet("lk", 1, 4)(room()); }

    Point pen_;
};

}  // namespace

// The glowing stars are s4 for lk4, s11 for lk3, s14 for lk2 and s6 for lk1. The action only adds
// glows, so it can be run again at any time.
Action lightTracedStars() {
    return [](const Scene& scene) {
        for (const StarSet& starSet : starSets) {
            Clip& last = scene.clip.child("s", starSet.stars.back().number);
            if (scene.room.flags()[starSet.traced]) last.setGlow(tracedGlow);
        }
    };
}

// The stars are lit before the puzzle is set up, so sets traced on an earlier visit show at once.
Action starTracing() {
    return {lightTracedStars(), widget<StarTracing>(Solving{.gate = "use1",
                                                            .solveAfter = 200ms,
                                                            .interstitial = Interstitial::atSolvingTest,
                                                            .onSolved = {set("opn"), goTo("s6")}})};
}

}  // namespace doors::rooms::level12
