// The real program escapes level 1, by real pointer events.

#include <fstream>
#include <sstream>
#include <utility>

#include "tests/program/real_game.h"
#include "tests/walkthroughs/player.h"
#include "tests/walkthroughs/tile_moves.h"

namespace doors::walkthroughs {
namespace {

/// Plays the twin, and makes each tap on the real screen too, once that shows what the twin shows.
class MirroringPlayer final : public Player {
public:
    explicit MirroringPlayer(RealGame& real) : Player(real.twin, 1), real_(real) {}

    void drag(const std::vector<Point>& path) override {
        if (!mirrors) return Player::drag(path);
        if (const auto caughtUp = real_.catchesUp(); !caughtUp) throw std::runtime_error(caughtUp.message());
        awaitArming();
        real_.screen.click(path.front());
        const int requests = game().interstitials();
        Player::drag(path);
        // The first request only fetches an interstitial. The second shows it, and Back closes it.
        if (requests == 1 && game().interstitials() == 2) real_.screen.pressKey("Escape");
    }

    bool mirrors = true;

private:
    /// The two locks begin to answer 300 ms after they appear, and nothing on the screen tells of it.
    void awaitArming() {
        const bool arrived = std::exchange(lastView_, std::string(room().view())) != room().view();
        if (!arrived || (lastView_ != "s9" && lastView_ != "s11")) return;
        const auto armed = std::chrono::steady_clock::now() + 300ms;
        eventually([armed] { return std::chrono::steady_clock::now() > armed; });
    }

    RealGame& real_;
    std::string lastView_;
};

/// The real shelf has a shuffle of its own. Each of its tiles is recognised among the twin's.
std::vector<int> readShelf(RealGame& real, const Clip& shelf) {
    const auto face = [&](int tile) {
        const Point centre = shelf.child("d", tile).box().centre();
        return Box{centre.x - 60, centre.y - 60, 120, 120};
    };
    const std::vector<std::uint32_t> picture = real.screen.picture();
    std::vector<int> frames;
    for (int tile = 1; tile <= 9; ++tile) {
        for (int like = 1; like <= 9; ++like) {
            if (real.shareUnlike(picture, face(tile), face(like)) < 0.02)
                frames.push_back(shelf.child("d", like).frame());
        }
    }
    return frames;
}

TEST_F(RealGame, EscapesLevelOne) {
    for (const char* button : {"play_btn", "coml.comlevel.levl1"}) {
        ASSERT_TRUE(catchesUp());
        click(button);
    }
    twin.wait(10ms);
    MirroringPlayer player(*this);
    player.playUntil("ph19");

    const Clip& shelf = player.clip("dr_mc");
    std::vector<int> shown;
    ASSERT_TRUE(eventually([&] { return (shown = readShelf(*this, shelf)).size() == 9; }));
    for (const auto& [first, second] : exchangesTowards(shown, {3, 2, 1, 4, 9, 6, 5, 8, 7}, {})) {
        for (const int tile : {first, second}) screen.click(shelf.child("d", tile).box().centre());
    }
    player.mirrors = false;
    player.playUntil("ph20");
    player.mirrors = true;
    player.escape();

    const auto saved = [this] {
        return (std::ostringstream() << std::ifstream(data.path() / "thirteen-doors/Orrisk.json").rdbuf()).str();
    };
    EXPECT_TRUE(eventually([&] { return saved().find("gameScore1") != std::string::npos; }));
    const Box nextButton = twin.clip("nextbtnn").box();
    EXPECT_TRUE(eventually([&] { return shareUnlike(screen.picture(), nextButton, nextButton) < 0.01; }));
}

}  // namespace
}  // namespace doors::walkthroughs
