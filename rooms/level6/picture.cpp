// The harbour picture: eight tiles that turn, over three sky tiles that change places.
#include <utility>

#include "rooms/framework/puzzle.h"
#include "rooms/framework/room.h"
#include "rooms/level6/level6.h"

namespace doors::rooms::level6 {

namespace {

constexpr int turningTiles = 8;
constexpr int skyTiles = 3;
constexpr int tileFrames = 3;

/// The turning tiles share the three frames of `arr`, so that they never all start upright.
std::vector<int> turningStart(const Flags& flags) {
    std::vector<int> frames;
    for (const int place : {2, 0, 1, 1, 0, 2, 0, 2}) frames.push_back(flags.count(numbered("arr_", place)));
    return frames;
}

std::vector<int> skyStart(const Flags& flags) {
    return {flags.count("arr1_0"), flags.count("arr1_1"), flags.count("arr1_2")};
}

/// Each group of tiles stops answering once it has been found right; the later of the two solves the picture.
class PictureTiles final : public Puzzle {
public:
    PictureTiles(const Scene& scene, const Solving& solving) : Puzzle(scene, solving) {
        run({deal("f", turningStart(room().flags())), deal("z", skyStart(room().flags()))});
    }

private:
    void arm() override {
        controls("f", turningTiles, [this](int number) { puzzlefn2(number); });
        controls("z", skyTiles, [this](int number) { puzzlefn3(number); });
    }

    /// A press on a turning tile.
    void puzzlefn2(int number) {
        Clip& tile = part("f", number);
        tile.gotoAndStop(tile.frame() % tileFrames + 1);
        rj2_ = skyInOrder();
        if (!shows("f", std::vector(turningTiles, 1)) || !gateOpen()) return;
        rj1_ = true;
        finishGroup("f", turningTiles, {});
    }

    /// A press on a sky tile: the first holds it, the second exchanges the two.
    void puzzlefn3(int number) {
        if (const int held = std::exchange(str_, 0)) {
            exchangeFrames(part("z", held), part("z", number));
        } else {
            str_ = number;
        }
        rj2_ = skyInOrder();
        if (rj2_ && gateOpen()) {
            str_ = 0;
            finishGroup("z", skyTiles, interAdFun());
        }
    }

    void finishGroup(const std::string& tiles, int count, const Action& afterSolve) {
        for (int number = 1; number <= count; ++number) part(tiles, number).off(Input::press);
        after(100ms, [this, afterSolve] {
            if (!atGoal()) return;
            test();
            run(afterSolve);
        });
    }

    bool skyInOrder() const { return shows("z", {2, 3, 1}); }
    bool atGoal() const override { return rj1_ && rj2_; }

    bool rj1_ = false;  ///< the turning tiles have been found right
    bool rj2_ = false;  ///< the sky tiles were right at the last press
    int str_ = 0;       ///< the sky tile that is held, if any
};

}  // namespace

Action shufflePicture() {
    return [](const Scene& scene) {
        Flags& flags = scene.room.flags();
        for (const char* order : {"arr_", "arr1_"}) {
            int place = 0;
            for (const int frame : scene.room.generateRandom(1, tileFrames)) flags.set(numbered(order, place++), frame);
        }
    };
}

Action pictureTiles() {
    return widget<PictureTiles>(
        Solving{.armAfter = 0ms, .gate = "a2", .onSolved = {set("a3"), moveinventory(), goTo("bg1")}});
}

}  // namespace doors::rooms::level6
