// The screens and the moves between them.
#include "shell_test.h"

namespace doors::shell {
namespace {

// At 24 frames a second a hundred frames take 4166.7 ms, and the closing second brings that to
// 5166.7 ms. The first wait therefore ends less than a millisecond before the title menu is due,
// while the root is still on frame 1.
TEST(Loading, TakesAHundredFramesAndASecondAndIgnoresBack) {
    HeadlessGame game;
    game.stage().backKey();
    game.wait(5166ms);
    EXPECT_EQ(game.stage().root().frame(), 1);
    EXPECT_FALSE(game.device().musicPlaying);
    game.wait(5s);
    EXPECT_EQ(game.screen(), "playPage");
    EXPECT_TRUE(game.device().musicPlaying);
    // The back key pressed during loading must be dropped, not kept for later; a remembered press
    // would show the quit dialog here.
    EXPECT_FALSE(game.clip("gamesClose_mc").shown());
    // Nothing may stay scheduled on the idle title menu, neither a timer nor a clip that still
    // plays.
    EXPECT_EQ(game.stage().nextDue(), std::nullopt);
}

TEST(Loading, NeverRunsAheadOfTheData) {
    HeadlessGame game;
    // The wait of 20 s is far longer than the loading takes at full speed, so what holds it up
    // here is the missing hundredth of the data.
    game.device().loaded = 0.99;
    game.wait(20s);
    EXPECT_EQ(game.screen(), "");
    game.device().loaded = 1;
    // The wait for data must not start the count afresh. With the frames already behind it, the
    // shell needs just the last second, which 1100 ms covers; another hundred frames would not
    // fit.
    game.wait(1100ms);
    EXPECT_EQ(game.screen(), "playPage");
}

TEST_F(Shell, TheLevelSelectTurnsSevenPagesOneAtATimeAndKeepsItsPage) {
    game->tap("play_btn");
    EXPECT_FALSE(clip("nextlevel").shown());
    // The centre is kept as a point so that the loop taps the same place whatever the arrow does
    // in the meantime.
    const Point arrow = clip("prevlevel").box().centre();
    for (int page = 1; page <= 6; ++page) {
        game->tap(arrow);
        game->wait(500ms);
        // This tap comes 500 ms after the first, while the page turn still blocks the arrow, and
        // must not count. Each round thus makes two taps but moves one page: after round 2 the
        // strip stands at 51 - 2000 = -1949, not two pages further on.
        game->tap(arrow);
        game->wait(500ms);
        EXPECT_EQ(clip("coml.comlevel").position().x, 51 - 1000 * page);
    }
    EXPECT_FALSE(clip("prevlevel").shown());
    // The promotion is tapped with the strip on its last page, at 51 - 6000 = -5949.
    EXPECT_EQ(openedBy("coml.comlevel.promo"), settings::promotedGame);

    enter(7);
    game->enterLevelSelect();
    // After level 7 the strip stands at 51 - 3 * 1000 = -2949, the fourth of the seven pages.
    // There are pages on both sides of it, so both arrows show.
    EXPECT_EQ(clip("coml.comlevel").position().x, -2949);
    EXPECT_TRUE(clip("nextlevel").shown() && clip("prevlevel").shown());
    EXPECT_TRUE(clip("coml.comlevel.levl8").find("canvas.picture"));
}

TEST(LevelSelect, ATileWithoutARoomDoesNotAnswer) {
    // With an empty list of rooms the tiles are still drawn, but a tap on the first one must leave
    // the player on the level select.
    HeadlessGame game({.rooms = {}});
    game.enterLevelSelect();
    game.tap(game.clip("coml.comlevel.levl1").box().centre());
    EXPECT_EQ(game.screen(), "levelpage");
}

TEST_F(Shell, BackAsksBeforeQuittingAndStaysIfPressedDuringTheFade) {
    enter(1);
    openOptions();
    game->stage().backKey();
    game->tap("gamesClose_mc.no_btn");
    game->wait(700ms);
    EXPECT_FALSE(clip("gamesClose_mc").shown());

    game->stage().backKey();
    game->tap("gamesClose_mc.no_btn");
    game->wait(300ms);
    // Back comes 300 ms into the 700 ms fade and must bring the dialog back in full. The 2 s that
    // follow outlast the old fade, so if it were still running it would show as a lower alpha or
    // as a dialog that is gone before yes is tapped.
    game->stage().backKey();
    game->wait(2s);
    EXPECT_EQ(clip("gamesClose_mc").alpha(), 1);
    EXPECT_FALSE(game->device().ended);
    game->tap("gamesClose_mc.yes_btn");
    EXPECT_TRUE(game->device().ended);
    EXPECT_FALSE(game->device().musicPlaying);
}

TEST_F(Shell, NoLetsGoOfTheScreenAtOnceWhileTheDialogFades) {
    game->stage().backKey();
    // The place of the yes button is looked up while the dialog still takes touches, because the
    // later tap has to aim at it during the fade.
    const Point yes = game->stage().pointReaching(clip("gamesClose_mc.yes_btn")).value();
    game->tap("gamesClose_mc.no_btn");
    // One millisecond before the end of the fade the dialog is still shown, yet a tap where yes
    // stands must not quit, and a tap on the play button must get through to the menu beneath.
    game->wait(699ms);
    EXPECT_TRUE(clip("gamesClose_mc").shown());
    game->tap(yes);
    EXPECT_FALSE(game->device().ended);
    game->tap("play_btn");
    EXPECT_EQ(game->screen(), "levelpage");
}

TEST_F(Shell, TheOptionsPanelCoversTheRoomAndAsksForAnInterstitial) {
    enter(9);
    openOptions();
    // No advertisement is ready at the first opening, so the panel fetches one. At the second
    // opening one is ready and is shown, and the count of fetches stays at 1.
    EXPECT_EQ(game->device().ads.fetched, 1);
    // A touch beside the panel must land on the blocker and not on the room behind it.
    EXPECT_EQ(game->stage().clipAt({20, 400}), &clip("stopPanel"));
    EXPECT_TRUE(openedBy("optionsPanel.walk_mc").ends_with("level-9"));
    game->tap("optionsPanel.closeOp");
    game->wait(500ms);
    EXPECT_FALSE(clip("optionsPanel").box().overlaps(stageBox));

    game->device().ads.ready = true;
    openOptions();
    EXPECT_EQ(game->device().ads.fetched, 1);
    EXPECT_EQ(game->device().ads.shown, 1);
}

TEST_F(Shell, ARoomCanCoverOrHideTheOptionsButtonUntilTheNextVisit) {
    enter(1);
    game->room()->host().coverOptions(true);
    // Covered means that no point of the button can be reached by a finger, although the clip
    // itself may still be shown.
    EXPECT_EQ(game->stage().pointReaching(clip("options")), std::nullopt);
    takeExit();
    // The win sequence has two halves of 100 ms. After the first the options button is hidden, and
    // after the second the room is gone; the next visit must start with neither the hiding nor the
    // cover.
    game->wait(winTime / 2);
    EXPECT_FALSE(clip("options").shown());
    game->wait(winTime / 2);
    EXPECT_EQ(game->room(), nullptr);
    enter(1);
    EXPECT_NE(game->stage().pointReaching(clip("options")), std::nullopt);
}

TEST_F(Shell, MutedMusicStaysOffThroughTheTitleMenuAndAChangeOfFocus) {
    enter(1);
    openOptions();
    // The label says what a tap will do, not how things stand: it reads "sound off" while the
    // music plays and "sound on" once it is muted.
    EXPECT_EQ(label("optionsPanel.sound"), "sound off");
    game->tap("optionsPanel.sound");
    game->tap("optionsPanel.menuBtn");
    EXPECT_EQ(game->screen(), "playPage");
    game->stage().setFocus(false);
    // Regaining the focus normally resumes the music, so this is where a forgotten mute would be
    // heard.
    game->stage().setFocus(true);
    EXPECT_FALSE(game->device().musicPlaying);

    enter(1);
    // The panel was open when the menu button was tapped. On the next visit it must be back at its
    // parked position, or it would start out covering the room.
    EXPECT_EQ(clip("optionsPanel").position(), (Point{600, -350}));
    openOptions();
    EXPECT_EQ(label("optionsPanel.sound"), "sound on");
    game->tap("optionsPanel.sound");
    EXPECT_TRUE(game->device().musicPlaying);
}

TEST_F(Shell, ARoomWonUnderTheOpenPanelIsScoredAndLeavesNothingBlockedOrPaused) {
    enter(1);
    game->wait(2s);
    takeExit("slowExit");
    openOptions();
    // Opening the options has used 500 ms of the slow exit's 1 s, so this wait ends at the moment
    // the room is won, with the panel still open.
    game->wait(slowExitTime - 500ms);
    ASSERT_TRUE(game->room()->won());
    // Both buttons would normally leave the room. Once it is won they must not cut the sequence
    // short, since the score is taken half way through it.
    game->tap("optionsPanel.levelSelectBtn");
    game->tap("optionsPanel.menuBtn");
    game->wait(winTime);
    EXPECT_EQ(game->screen(), "escapepage");
    EXPECT_GT(game->shell().progress().result(1).gameScore, 0);
    enter(2);
    // A pause left over from the open panel would hold back the clock of level 2, which has to
    // read 3 after 3 s.
    game->wait(3s);
    EXPECT_EQ(seconds(2), 3);
}

TEST_F(Shell, APauseBegunBeforeTheTotalsEndsButNoNewOneBegins) {
    enter(13);
    takeExit();
    // The focus is lost after the exit is taken, but the win sequence runs on to the totals. The
    // pause is still in force there and has to end when the focus returns.
    game->stage().setFocus(false);
    game->wait(winTime);
    EXPECT_EQ(game->screen(), "scorepage");
    EXPECT_FALSE(game->device().musicPlaying);
    game->stage().setFocus(true);
    EXPECT_TRUE(game->device().musicPlaying);

    // On the totals a loss of focus starts no pause, so the music goes on. The clock of level 1
    // afterwards shows that nothing was left paused.
    game->stage().setFocus(false);
    EXPECT_TRUE(game->device().musicPlaying);
    game->stage().setFocus(true);
    enter(1);
    game->wait(3s);
    EXPECT_EQ(seconds(1), 3);
}

TEST_F(Shell, TheClosingScreensButtonsOpenTheirPages) {
    enterClosingScreen();
    for (const auto button : {"Rate_mc", "rate_btn", "more_btn"}) EXPECT_EQ(openedBy(button), settings::gamePage);
    for (const auto button : {"try_btn", "try_btn2"}) EXPECT_EQ(openedBy(button), settings::makerPage);
    EXPECT_EQ(openedBy("promo.escape_btn"), settings::makerSearch);
    game->tap("box2");
    EXPECT_EQ(clip("box2").frame(), 2);
}

TEST_F(Shell, TheMoreGamesPanelScrollsToEveryLinkAndBack) {
    enterClosingScreen();
    // One step lasts 500 ms. The second tap, 450 ms in, must be ignored, or the list would move
    // two links. It aims at the remembered point because the arrow may be hidden by then.
    const auto step = [this](std::string_view arrow) {
        const Point at = clip(arrow).box().centre();
        game->tap(arrow);
        game->wait(450ms);
        game->tap(at);  // too soon to count
        game->wait(50ms);
    };
    const Clip& list = clip("gamesPanel_mc.clip_mc");
    const Point top = list.position();
    for (std::size_t link = 1; link <= settings::linkArray.size(); ++link) {
        // Three links fit in the panel, so links 1 to 3 need no scrolling and each later one needs
        // one step: link 4 comes after one, link 5 after two.
        if (link > 3) step("gamesPanel_mc.up_mc");
        EXPECT_EQ(openedBy("gamesPanel_mc.clip_mc.link" + std::to_string(link)), settings::linkArray[link - 1]);
    }
    EXPECT_FALSE(clip("gamesPanel_mc.up_mc").shown());
    while (clip("gamesPanel_mc.down_mc").shown()) step("gamesPanel_mc.down_mc");
    EXPECT_EQ(list.position(), top);

    game->tap("gamesPanel_mc.close_mc");
    game->wait(700ms);
    EXPECT_EQ(game->stage().nextDue(), std::nullopt);
}

}  // namespace
}  // namespace doors::shell
