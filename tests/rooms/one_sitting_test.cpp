// The whole game, from a first start to the closing screen and a restart.
#include <gtest/gtest.h>

#include "platform/store/file_store.h"
#include "tests/walkthroughs/player.h"
#include "tools/screen/process.h"

namespace doors::walkthroughs {
namespace {

// Escapes from every room in turn on one file store, adding up the scores, then starts a second
// game on the same folder and compares. Twelve scores must come back, while the last room's reads
// 0.
TEST(OneSitting, ThirteenRoomsLeadToTheTotalsAndTwelveScoresAreKept) {
    const ScratchFolder data;
    std::vector<std::string> scores;
    {
        // The block ends the first game and closes its store before the folder is opened again.
        // The game is given the store's address, so the store is declared first and outlives it.
        platform::FileStore store(data.path(), "Orrisk");
        HeadlessGame game({.store = &store});
        long long total = 0;
        for (int level = 1; level <= shell::levelCount; ++level) {
            Player(game, level).escape();
            ASSERT_GT(game.shell().progress().result(level).gameScore, 0) << level;
            total += game.shell().progress().result(level).gameScore;
            // The last room leads to the totals and has no score screen to read.
            if (level < shell::levelCount) scores.push_back(game.clip("levelscore_txt").text());
        }
        ASSERT_EQ(game.screen(), "scorepage");
        EXPECT_EQ(game.clip("totalscore_mc").text(), std::to_string(total));
        game.tap("nextbtnn1");
        game.tap("Again_btn");
        EXPECT_EQ(game.screen(), "playPage");
    }

    platform::FileStore store(data.path(), "Orrisk");
    HeadlessGame restarted({.store = &store});
    int level = 0;
    for (const std::string& score : scores) {
        EXPECT_EQ(std::to_string(restarted.shell().progress().result(++level).gameScore), score);
    }
    EXPECT_EQ(restarted.shell().progress().result(shell::levelCount).gameScore, 0);
}

}  // namespace
}  // namespace doors::walkthroughs
