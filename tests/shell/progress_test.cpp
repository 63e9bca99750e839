// Timers, scores and what is saved of them.
#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>
#include <limits>

#include "platform/store/file_store.h"
#include "shell/languages.h"
#include "shell/saved_progress.h"
#include "shell_test.h"
#include "tools/screen/process.h"

namespace doors::shell {
namespace {

using Record = MemoryStore::Record;

// Plays levels for set times and checks the scores, the running timers and what reaches the store.
// A score is 5,000,000 divided by the seconds taken, so 80 seconds give 62500. The tests start
// from chosen records, good and bad, restart the game and read back what was kept. The last two
// run several copies on one folder and check that their saves are merged.
TEST_F(Shell, AReplayShowsTheFirstRecordedScoreEvenAfterARestart) {
    play(2, 80s);
    EXPECT_EQ(game->screen(), "escapepage");
    EXPECT_EQ(clip("levelscore_txt").text(), "62500");
    EXPECT_EQ(label("caption"), "level 2 completed");
    const Record first{{"gameScore2", 62500.0}, {"timeCount2", 80.0}, {"selectCnt", 13.0}};
    EXPECT_EQ(store->flushed(), first);

    // Forty seconds would be worth 125000, but the first recorded score stands, both on the screen
    // and in the store.
    play(2, 40s);
    EXPECT_EQ(clip("levelscore_txt").text(), "62500");
    restart();
    play(2, 5s);
    EXPECT_EQ(clip("levelscore_txt").text(), "62500");
    EXPECT_EQ(store->flushed(), first);
}

TEST_F(Shell, ScoresAreCutToWholeNumbersAndNoTimeScoresNothing) {
    play(11, 3s);
    // 5,000,000 / 3 is 1666666.67, cut and not rounded up. A time of zero gives 0 instead of a
    // division, and no score is stored.
    EXPECT_EQ(clip("levelscore_txt").text(), "1666666");
    EXPECT_EQ(label("caption"), "level completed");
    play(12, 0s);
    EXPECT_EQ(clip("levelscore_txt").text(), "0");
    EXPECT_FALSE(store->get("gameScore12"));
}

TEST_F(Shell, OptionsAndLostFocusStopAllTimersButFour) {
    for (int level = 1; level <= levelCount; ++level) {
        enter(level);
        game->stage().setFocus(false);
        game->wait(2s);
        game->stage().setFocus(true);
        game->tap("options");
        game->wait(3s);
        game->tap("optionsPanel.closeOp");
        game->wait(1s);
        const bool runsOn = level == 6 || level == 7 || level == 12 || level == 13;
        // Two seconds without focus, three in the options and one in play: a timer that runs on
        // shows 6, one that stops shows 1.
        EXPECT_EQ(seconds(level), runsOn ? 6 : 1) << "level " << level;
    }
}

TEST_F(Shell, TheTimerOfARoomThatWasLeftRunsOnButNeverTwice) {
    enter(1);
    game->wait(20s);
    game->enterLevelSelect();
    game->wait(30s);
    enter(1);
    game->wait(10s);
    // 20 + 30 + 10 seconds. A second timer started by entering again would count the last ten
    // twice and give 70.
    EXPECT_EQ(seconds(1), 60);

    play(2, 1s);
    // A win in level 2 also saves the time spent so far in level 1, which has no score yet.
    EXPECT_TRUE(store->get("timeCount1"));
    EXPECT_FALSE(store->get("gameScore1"));
}

TEST_F(Shell, TheLastLevelShowsTheTotalsAndIsSavedOnlyByALaterWin) {
    restart({{"gameScore1", 50000.0}, {"timeCount1", 5900.0}});
    play(13, 100s);
    EXPECT_EQ(game->screen(), "scorepage");
    // 5900 + 100 = 6000 seconds, shown as 100 minutes without hours. The score is 50000 stored
    // plus 5,000,000 / 100.
    EXPECT_EQ(clip("totaltime_mc").text(), "100:00");
    EXPECT_EQ(clip("totalscore_mc").text(), "100000");
    EXPECT_EQ(game->device().opened, std::vector<std::string>{std::string(settings::gamePage)});
    EXPECT_FALSE(store->get("gameScore13"));

    game->tap("nextbtnn1");
    game->tap("Again_btn");
    EXPECT_EQ(game->screen(), "playPage");
    // Level 13's score first reaches the store here, with the win in level 2.
    play(2, 1s);
    EXPECT_EQ(store->flushed().at("gameScore13"), Store::Value(50000.0));
}

TEST_F(Shell, AgainBringsBackTheRecordedResults) {
    restart({{"gameScore13", 777.0}, {"timeCount13", 60.0}});
    play(13, 5s);
    // The stored 60 seconds plus 5 played. Again then drops those 5 and returns to the stored time
    // and score.
    EXPECT_EQ(clip("totaltime_mc").text(), "01:05");
    game->tap("nextbtnn1");
    game->tap("Again_btn");
    EXPECT_EQ(seconds(13), 60);
    EXPECT_EQ(game->shell().progress().result(13).gameScore, 777);
}

TEST_F(Shell, ABadStoredValueCountsAsAbsentAndTheOthersAreKept) {
    // Text, a negative number, zero, a fraction below one, infinity and not-a-number must all read
    // as if the key were absent.
    for (const Store::Value& bad : std::vector<Store::Value>{
             "5", -1.0, 0.0, 0.5, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        restart({{"strloc", bad},
                 {"loc1", 7.0},
                 {"loc2", bad},
                 {"selectCnt", bad},
                 {"gameScore1", bad},
                 {"timeCount1", bad},
                 {"timeCount2", 9.0}});
        EXPECT_EQ(label("combobox"), "english");
        EXPECT_EQ(seconds(2), 9);
        // 50000 is the score for exactly 100 seconds from zero, so neither the bad time nor the
        // bad score had any effect.
        play(1, 100s);
        EXPECT_EQ(clip("levelscore_txt").text(), "50000");
        EXPECT_EQ(store->flushed().at("selectCnt"), Store::Value(13.0));
    }
    // Numbers can be out of range too: 1e12 seconds do not fit an int, and the time falls back to
    // 0.
    restart({{"strloc", 34.0}, {"loc1", "english"}, {"loc2", 34.0}, {"timeCount1", 1e12}});
    EXPECT_EQ(label("play_btn"), "play");
    EXPECT_EQ(seconds(1), 0);
}

TEST_F(Shell, HugeStoredValuesOverflowNothing) {
    constexpr double most = std::numeric_limits<int>::max();
    restart({{"selectCnt", 1e300},
             {"gameScore1", most},
             {"gameScore2", most},
             {"timeCount1", most},
             {"timeCount13", most}});
    play(13, 2s);
    // Twice 2147483647, a sum that no longer fits an int.
    EXPECT_EQ(clip("totalscore_mc").text(), "4294967294");
    // 4294967294 seconds are 71582788 minutes and 14 seconds. The two seconds played are not in
    // it, since level 13's time already stood at its maximum.
    EXPECT_EQ(clip("totaltime_mc").text(), "71582788:14");
}

TEST_F(Shell, WinningTheLastOpenLevelOpensTheNext) {
    restart({{"selectCnt", 1.0}});
    game->enterLevelSelect();
    // Level 2 is still closed, so the tap leaves the player on the level page.
    game->tap(clip("coml.comlevel.levl2").box().centre());
    EXPECT_EQ(game->screen(), "levelpage");
    play(1, 1s);
    restart();
    enter(2);
    EXPECT_EQ(game->shell().lev(), 2);
}

TEST_F(Shell, AStoredLanguageIsTakenWholeOrNotAtAll) {
    // Each record departs from the whole one, 5, Deutsche, 5, in a single way: a wrong type,
    // another number, another name or an absent key. One flaw is enough to fall back to English.
    const std::vector<Record> partial{
        {{"strloc", "5"}, {"loc1", "Deutsche"}, {"loc2", 5.0}},
        {{"strloc", 5.0}, {"loc1", "Deutsche"}, {"loc2", 4.0}},
        {{"strloc", 5.0}, {"loc1", "english"}, {"loc2", 5.0}},
        {{"strloc", 5.0}, {"loc1", "Deutsch"}, {"loc2", 5.0}},
        {{"strloc", 5.0}, {"loc1", "Deutsche"}},
        {{"strloc", 5.0}, {"loc2", 5.0}},
        {{"loc1", "Deutsche"}, {"loc2", 5.0}},
    };
    for (const Record& record : partial) {
        restart(record);
        EXPECT_EQ(label("combobox"), "english");
        EXPECT_EQ(clip("combobox.flag").label(), "en");
        EXPECT_EQ(label("play_btn"), "play");
    }
    for (int number = 1; number <= languageCount; ++number) {
        const Language& whole = language(number);
        const double stored = number;
        restart({{"strloc", stored}, {"loc1", std::string(whole.shownName)}, {"loc2", stored}});
        EXPECT_EQ(label("combobox"), whole.shownName);
        EXPECT_EQ(clip("combobox.flag").label(), whole.flag);
    }
}

/// A copy of the game with a store of its own, as a second program on the same machine has.
struct Copy {
    explicit Copy(const std::filesystem::path& folder) : store(folder, settings::storeName) {}

    // Puts the result into memory first, as incFunc then saves from there.
    void win(int level, LevelResult result) {
        progress.result(level) = result;
        saved.incFunc(level);
    }
    void choose(int number) {
        progress.strloc = number;
        progress.loc1 = language(number).shownName;
        progress.loc2 = number;
        saved.loadcook();
    }

    // The order of these members matters: saved is built from the other two, so it has to come
    // last.
    platform::FileStore store;
    Progress progress;
    SavedProgress saved{store, progress};
};

TEST(TwoCopies, NeitherErasesWhatTheOtherSaved) {
    const ScratchFolder data;
    Copy first(data.path());
    first.progress.selectCnt = 3;
    first.win(1, {100, 500});
    // Both copies open the folder after the first win and before the saves below, so what each
    // holds in memory soon falls behind the store.
    Copy second(data.path());
    Copy third(data.path());

    second.win(2, {62500, 80});
    second.win(6, {200, 250});
    second.win(7, {400, 125});
    third.choose(5);
    // A slower result for a level that the second copy has already saved. The stored 62500 and 80
    // must win and also replace the values in this copy's memory.
    first.win(2, {41666, 120});
    first.win(4, {300, 166});

    EXPECT_EQ(first.progress.result(2).gameScore, 62500);
    EXPECT_EQ(first.progress.result(2).timeCount, 80);
    // The first copy started at 3 and won only levels 1, 2 and 4 itself. The 8 comes from the
    // second copy's win in level 7.
    EXPECT_EQ(first.progress.selectCnt, 8);
    const Copy after(data.path());
    EXPECT_EQ(after.progress.selectCnt, 8);
    EXPECT_EQ(after.progress.strloc, 5);
    for (const auto& [level, score, time] :
         std::vector<std::array<int, 3>>{{1, 100, 500}, {2, 62500, 80}, {4, 300, 166}, {6, 200, 250}, {7, 400, 125}}) {
        EXPECT_EQ(after.progress.result(level).gameScore, score) << level;
        EXPECT_EQ(after.progress.result(level).timeCount, time) << level;
    }
}

TEST(TwoCopies, WhatASaveCouldNotWriteWhileTheOtherSavedTheNextWrites) {
    const ScratchFolder data;
    Copy copy(data.path());
    // Holds an exclusive lock on the folder, as another copy does while it saves, and runs the
    // given moves meanwhile. They must return and report the failed save on stderr. Closing the
    // descriptor releases the lock.
    const auto whileLocked = [&](const std::function<void()>& play) {
        const int other = ::open(data.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(flock(other, LOCK_EX), 0);
        testing::internal::CaptureStderr();
        play();
        EXPECT_NE(testing::internal::GetCapturedStderr(), "");
        ::close(other);
    };
    copy.win(1, {100, 500});
    whileLocked([&] {
        copy.choose(5);
        copy.win(2, {200, 250});
    });
    // This save must also carry the language and the level 2 result that could not be written
    // before.
    copy.win(3, {300, 166});
    EXPECT_EQ(Copy(data.path()).progress.strloc, 5);
    EXPECT_EQ(Copy(data.path()).progress.result(2).gameScore, 200);

    whileLocked([&] { copy.win(4, {400, 125}); });
    // The other way round: saving a language must bring along the result left over from the locked
    // save.
    copy.choose(6);
    EXPECT_EQ(Copy(data.path()).progress.result(4).gameScore, 400);
}

}  // namespace
}  // namespace doors::shell
