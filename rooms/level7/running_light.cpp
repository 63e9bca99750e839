// The cabinet's ring of tiles. A light runs down from 12 to 1, and must be caught on 1, then on 2, and so on.
#include "rooms/level7/level7.h"

namespace doors::rooms::level7 {

namespace {

constexpr int tileCount = 12;
constexpr Millis lightInterval = 1000ms;
constexpr int pressAnimation = 2;
/// Of a tile, and of its mark.
enum Frame { off = 1, on = 2 };

class RunningLight final : public Puzzle {
public:
    using Puzzle::Puzzle;

private:
    void arm() override {
        clip().every(lightInterval, [this] { moveLight(); });
        Clip& button = part("r1");
        button.onFrame(1, [&button] { button.stop(); });
        control("r1", [this] { press(); });
    }

    void moveLight() {
        if (lit_ != 0) {
            part("s", lit_).setGlow({});
            part("s", lit_).gotoAndStop(off);
        }
        lit_ = lit_ > 1 ? lit_ - 1 : tileCount;
        Clip& tile = part("s", lit_);
        tile.gotoAndStop(on);
        tile.setGlow(whiteGlow);
        tile.raise();
    }

    void press() {
        part("r1").gotoAndPlay(pressAnimation);
        caught_ = lit_ == caught_ + 1 ? lit_ : 0;
        for (int tile = 1; tile <= tileCount; ++tile)
            part("s", tile).child("s").gotoAndStop(tile <= caught_ ? on : off);
        test();
    }

    bool atGoal() const override { return caught_ == tileCount; }

    int lit_ = 0;     ///< none until the light's first step
    int caught_ = 0;  ///< the tiles up to this one are done
};

}  // namespace

Action runningLight(const Solving& solving) {
    return widget<RunningLight>(solving);
}

}  // namespace doors::rooms::level7
