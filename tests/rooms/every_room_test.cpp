// What holds for every room in the game's list. A room without a walkthrough fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "tests/walkthroughs/random_play.h"
#include "tests/walkthroughs/tour.h"

namespace doors::walkthroughs {
namespace {

std::vector<int> levels() {
    std::vector<int> all;
    for (const rooms::RoomPlan* plan : rooms::allRooms()) all.push_back(plan->level);
    return all;
}

class EveryRoom : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Rooms, EveryRoom, testing::ValuesIn(levels()),
                         [](const auto& room) { return numbered("level", room.param); });

TEST_P(EveryRoom, IsEscapedAndScoredAfterItsDelays) {
    HeadlessGame game;
    Player player(game, GetParam());
    player.escape();
    EXPECT_EQ(game.screen(), GetParam() == 13 ? "scorepage" : "escapepage");
    EXPECT_EQ((game.stage().now() - player.wonAt().value()).count(), player.walkthrough().endDelay.count());
}

/// Once the room is won, keeps pressing the options button, and the level select of the panel if it opens.
class Impatient : public Player {
public:
    using Player::Player;

    void drag(const std::vector<Point>& path) override {
        Player::drag(path);
        pester();
    }

protected:
    void advanceTo(Millis time) override {
        do {
            Player::advanceTo(std::min(time, game().stage().now() + 10ms));
            pester();
        } while (game().stage().now() < time);
    }

private:
    void pester() {
        for (const char* button : {"options", "optionsPanel.levelSelectBtn"}) {
            if (!game().room() || !room().won()) return;
            if (game().stage().pointReaching(game().clip(button))) game().tap(button);
        }
    }
};

TEST_P(EveryRoom, StaysWonWhateverIsPressedOnTheOptions) {
    const int level = GetParam();
    MemoryStore store;
    HeadlessGame game({.store = &store});
    Impatient player(game, level);
    player.escape();
    EXPECT_EQ(game.screen(), level == shell::levelCount ? "scorepage" : "escapepage");
    const shell::LevelResult result = game.shell().progress().result(level);
    EXPECT_GT(result.gameScore, 0);
    EXPECT_EQ(store.flushed().contains(numbered("gameScore", level)), level < shell::levelCount);
    game.wait(3s);
    EXPECT_EQ(game.shell().progress().result(level).timeCount, result.timeCount);
}

int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

TEST_P(EveryRoom, HasNoDeadEnds) {
    const int first = fromEnvironment("DOORS_FIRST_SEED", 1);
    int touches = 0;
    for (int seed = first; seed < first + fromEnvironment("DOORS_SEEDS", 25); ++seed) {
        HeadlessGame game({.seed = static_cast<std::uint64_t>(seed)});
        Player player(game, GetParam());
        ASSERT_NO_THROW({
            touches += playAtRandom(player, static_cast<std::uint64_t>(seed));
            player.escape();
        }) << "seed "
           << seed;
    }
    std::cout << touches << " random touches\n";
}

/// The area in which a touch reaches the clip, measured on a grid.
double areaReaching(const Clip& clip) {
    constexpr double pitch = 6;
    const Box box = clip.box().intersected(stageBox);
    int reached = 0;
    for (int row = 0; row < box.height / pitch; ++row) {
        for (int column = 0; column < box.width / pitch; ++column) {
            const Clip* hit = clip.stage().clipAt(Point{box.x, box.y} + Point{column + 0.5, row + 0.5} * pitch);
            while (hit && hit != &clip) hit = hit->holder();
            reached += hit ? 1 : 0;
        }
    }
    return reached * pitch * pitch;
}

/// One of the many keys or tiles of a puzzle.
bool dense(const Clip& clip, const Clip& room) {
    const auto pressable = [](const Clip::Layer& layer) { return layer.clip && layer.clip->pressable(); };
    return clip.holder() != &room && std::ranges::count_if(clip.holder()->layers(), pressable) >= 6;
}

TEST_P(EveryRoom, SuitsAFinger) {
    HeadlessGame game;
    Player player(game, GetParam());
    std::set<std::string> checked;
    player.onSight = [&](const std::string&) {
        for (const Clip* clip : pressableClips(player.room().clip())) {
            const std::string where = std::string(player.room().view()) + ": " + clip->path();
            const Box box = clip->box();
            if (checked.contains(where) || !game.stage().pointReaching(*clip)) continue;
            checked.insert(where);
            const double least = dense(*clip, player.room().clip()) ? 56 : 72;
            EXPECT_GE(std::min(box.width, box.height), least - 0.01) << where << " is too small";
            EXPECT_GE(areaReaching(*clip), least * least * 0.7) << where << " is mostly covered";
            EXPECT_FALSE(box.overlaps(bannerBox)) << where << " reaches under the banner";
        }
    };
    tour(player);
}

/// What the game lays over a room's view: what lies under it is lost to the player.
struct Cover {
    std::string name;
    Box box;
};

std::vector<Cover> covers(Player& player) {
    const rooms::Room& room = player.room();
    std::vector<Cover> all{{"the options button", player.game().clip("options").box()},
                           {"the bar", room.clip().child(room.plan().names.bar).box()},
                           {"the banner", bannerBox}};
    const bool closeUp = std::ranges::any_of(room.plan().closeUps,
                                             [&](const rooms::CloseUp& view) { return view.label == room.view(); });
    if (closeUp) all.push_back({"the back button", room.guards().backButton().box()});
    // The bar's pages run on above and below the stage, where nothing is seen.
    for (Cover& cover : all) cover.box = cover.box.intersected(stageBox);
    return all;
}

bool onEveryFrame(const Placement& placement, int frameCount) {
    if (placement.poses.size() > 1) return false;
    for (int frame = 1; frame <= frameCount; ++frame) {
        if (!placement.frames.contains(frame)) return false;
    }
    return true;
}

/// Where a clip matters to the player now, on the stage: where a press reaches it; or, for a clip with a name or a
/// class that code can send to another frame or give a text, around what it shows on this frame alone. Empty if
/// nowhere.
Box mattering(const Clip& clip, const Clip::Layer& held) {
    if (clip.pressable()) return clip.box();
    const bool addressed = !clip.name().empty() || (held.placement && !held.placement->className.empty());
    if (!addressed) return {};
    Box around = clip.field() ? clip.stageMatrix().map(clip.field()->box) : Box{};
    if (clip.frameCount() == 1) return around;
    for (const Clip::Layer& layer : clip.layers()) {
        if (!layer.placement || onEveryFrame(*layer.placement, clip.frameCount())) continue;
        if (!layer.clip) {
            const Matrix place = clip.stageMatrix() * layer.placement->poseOn(clip.frame()).matrix;
            around = around.united(place.map(layer.placement->shape->bounds()));
        } else if (layer.clip->visible()) {
            around = around.united(layer.clip->box());
        }
    }
    return clip.symbol().mask ? around.intersected(clip.stageMatrix().map(*clip.symbol().mask)) : around;
}

/// What fills the view, such as a light over it or a door seen close, is seen whatever lies over its edges.
bool fillsTheView(const Box& box) {
    const Box seen = box.intersected(stageBox);
    return seen.width * seen.height > stageBox.width * stageBox.height / 2;
}

struct Mattering {
    std::string name;
    Box box;
};

/// The room drawing's clips that matter, and where, leaving out the parts that the framework lays over it.
void collectMattering(const Clip& holder, bool isRoom, std::vector<Mattering>& found) {
    for (const Clip::Layer& layer : holder.layers()) {
        if (!layer.clip || !layer.clip->visible() || (isRoom && !layer.placement)) continue;
        const Box box = mattering(*layer.clip, layer);
        if (!box.empty() && !fillsTheView(box)) {
            const bool named = !layer.clip->name().empty();
            found.push_back({layer.clip->path() + (named ? "" : " (" + layer.placement->className + ")"), box});
        }
        collectMattering(*layer.clip, false, found);
    }
}

TEST_P(EveryRoom, KeepsWhatMattersClearOfTheButtonsTheBarAndTheBanner) {
    HeadlessGame game;
    Player player(game, GetParam());
    std::set<std::string> found;
    player.onSight = [&](const std::string&) {
        std::vector<Mattering> mattering;
        collectMattering(player.room().clip(), true, mattering);
        for (const Cover& cover : covers(player)) {
            for (const auto& [name, box] : mattering) {
                const std::string where = std::string(player.room().view()) + ": " + name + " under " + cover.name;
                if (!box.overlaps(cover.box) || !found.insert(where).second) continue;
                const Box both = box.intersected(cover.box);
                ADD_FAILURE() << where << ", at " << both.x << "," << both.y << " " << both.width << "x" << both.height;
            }
        }
    };
    tour(player);
}

}  // namespace
}  // namespace doors::walkthroughs
