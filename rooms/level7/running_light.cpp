// The cabinet's ring of tiles. A light runs down from 12 to 1, and must be caught on 1, then on 2, and so on.
#include "rooms/framework/families.h"
#include "rooms/level7/level7.h"

namespace doors::rooms::level7 {

namespace {

constexpr int tileCount = 12;
constexpr Millis lightInterval = 1000ms;
constexpr int pressAnimation = 2;
/// Of a tile's lamp, and of its mark.
enum Frame { off = 1, on = 2 };

class RunningLight final : public Puzzle {
public:
    using Puzzle::Puzzle;

private:
    void arm() override {
        run(numberTheRing());
        clip().every(lightInterval, [this] { gl(); });
        Clip& button = part("r1");
        button.onFrame(1, [&button] { button.stop(); });
        control("r1", [this] { click_fun1(); });
    }

    /// One step of the light.
    void gl() {
        k_ = k_ > 1 ? k_ - 1 : tileCount;
        for (int number = 1; number <= tileCount; ++number) {
            Clip& tile = part("s", number);
            tile.child("lamp").gotoAndStop(number == k_ ? on : off);
            tile.setGlow(number == k_ ? std::optional(whiteGlow) : std::nullopt);
        }
        part("s", k_).raise();
    }

    /// A press on the button catches the light, or loses all that was caught.
    void click_fun1() {
        part("r1").gotoAndPlay(pressAnimation);
        cnt1_ = k_ == cnt1_ ? cnt1_ + 1 : 1;
        for (int tile = 1; tile <= tileCount; ++tile) part("s", tile).child("s").gotoAndStop(tile < cnt1_ ? on : off);
        test();
    }

    bool atGoal() const override { return cnt1_ > tileCount; }

    int k_ = 0;     ///< the lit tile; none until the light's first step
    int cnt1_ = 1;  ///< the tile on which the light is to be caught next
};

}  // namespace

Action numberTheRing() {
    return deal("s", inOrder(tileCount));
}

Action runningLight(const Solving& solving) {
    return widget<RunningLight>(solving);
}

}  // namespace doors::rooms::level7
