// The television's game. Four keys move a cursor over 4 x 4 colours; after the fifth, it carries its colour along.
#include "rooms/level7/level7.h"

namespace doors::rooms::level7 {

namespace {

enum Key { left = 1, up, right, down, carry };
enum TileColour { red = 1, blue, green, purple };
/// Of the swap key and the cursor.
enum CarryLook { idle = 1, carrying };

constexpr int columns = 4;
constexpr int tileCount = 16;
constexpr Glow cursorGlow{0xFFFF00, 1, 7, 7, 7, 7};

// clang-format off
const std::vector<int> startColours{red,    blue,   green,  purple,
                                    purple, green,  red,    blue,
                                    green,  purple, blue,   red,
                                    blue,   green,  purple, red};
const std::vector<int> goalColours{blue,   blue,   blue,   blue,
                                   red,    red,    red,    red,
                                   green,  green,  green,  green,
                                   purple, purple, purple, purple};
// clang-format on

/// Tiles count in reading order. The cursor stops at the start and at the top, and wraps at the end and the bottom.
int neighbour(int tile, int key) {
    const int stride = key == left || key == right ? 1 : columns;
    if (key == left || key == up) return tile > stride ? tile - stride : tile;
    return (tile + stride - 1) % tileCount + 1;
}

class ColourGrid final : public Puzzle {
public:
    using Puzzle::Puzzle;

private:
    void arm() override {
        run(deal("s", startColours));
        part("s", stt_).setGlow(cursorGlow);
        controls("k", carry, [this](int key) { press(key); });
    }

    void press(int key) {
        if (key == carry) {
            count_ = !count_;
            const int look = count_ ? carrying : idle;
            part("k5").gotoAndStop(look);
            part("cursor").gotoAndStop(look);
            return;
        }
        Clip& from = part("s", stt_);
        stt_ = neighbour(stt_, key);
        Clip& to = part("s", stt_);
        from.setGlow({});
        to.setGlow(cursorGlow);
        part("cursor").setPosition(to.position());
        if (!count_) return;
        exchangeFrames(from, to);
        test();
    }

    bool atGoal() const override { return shows("s", goalColours); }

    int stt_ = 1;         ///< the tile under the cursor
    bool count_ = false;  ///< the cursor carries its colour along
};

}  // namespace

Action colourGrid(const Solving& solving) {
    return widget<ColourGrid>(solving);
}

}  // namespace doors::rooms::level7
