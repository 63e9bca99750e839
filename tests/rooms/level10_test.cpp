/*
 * Tries the puzzles of level 10 away from the straight path: answers given too early, steps in
 * another order, panels closed halfway and views entered again. playUntil brings the room to a
 * named flag, and the test goes its own way from there. All steps of a test act on one game, so
 * their order counts. Flags, clip frames, the bar and the number of interstitials show the
 * outcome.
 */
#include "rooms/level10/level10.h"

#include "rooms/framework/families.h"
#include "tests/rooms/room_test.h"

namespace doors::walkthroughs {
namespace {

using namespace rooms::level10;
using Parlour = RoomTest<10>;

TEST_F(Parlour, ALockStaysShutUntilItsClueHasBeenSeen) {
    const std::pair<const char*, std::vector<int>> locks[] = {
        {"s3", {3, 9, 2, 5}}, {"s24", {8, 5, 18, 15}}, {"s27", {4, 1, 2, 3}}};
    for (const auto& [lockView, answer] : locks) {
        player.goTo(lockView);
        player.turnDials("s", answer);
        player.settle();
        // Still being in the view after settling, and no interstitial at the end, are the signs
        // that no lock has opened.
        EXPECT_EQ(view(), lockView);
    }
    EXPECT_EQ(game.interstitials(), 0);
}

// The frame of a place is the number of its piece. With two pieces on the board, tapping places 1
// and 2 leaves piece 2 where it is; at "jiv" the same taps bring piece 3 there. Entering afresh
// puts 2 back, and the small drawing in bg1 has 3 in second place, as before the exchange.
TEST_F(Parlour, ThePictureBoardSwapsOnlyWhenFullAndForgetsItsExchanges) {
    player.playUntil("v27");
    player.goTo("s32");
    player.use(2, "d.hitobj1");
    player.use(3, "d.hitobj2");
    player.tapEach("d.a1.s", {1, 2});
    EXPECT_EQ(player.clip("d.a1.s1").frame(), 2);
    player.use(letterTiles, "d.hitobj3");
    EXPECT_FALSE(player.flag("use3"));

    player.playUntil("jiv");
    player.tapEach("d.a1.s", {1, 2});
    EXPECT_EQ(player.clip("d.a1.s1").frame(), 3);
    player.enterAfresh();
    EXPECT_EQ(player.clip("d.a1.s1").frame(), 2);
    player.goTo("bg1");
    EXPECT_EQ(player.clip("hg.k.l2").frame(), 3);
}

TEST_F(Parlour, TheSideboardShowsWhatIsLeftInItUntilItIsEmptied) {
    // Goes to the view first, as the clip is looked up in what the room shows at that moment.
    const auto frameIn = [&](const char* shown, const char* clip) {
        player.goTo(shown);
        return player.clip(clip).frame();
    };
    player.playUntil("v1");
    EXPECT_EQ(frameIn("s26", "dr2a"), 1);
    EXPECT_EQ(frameIn("bg1", "vxa"), 2);
    EXPECT_FALSE(player.clip("vxa.object1").visible());
    EXPECT_TRUE(player.clip("vxa.object21").visible());
    player.playUntil("v21");
    EXPECT_EQ(frameIn("s26", "dr2a"), 3);
    EXPECT_EQ(frameIn("s16", "dra"), 3);
}

// The twelve beads form a ring: 1 and 3 are two apart and stay, while 1 and 12 meet where it
// closes and change places.
TEST_F(Parlour, BeadsChangePlacesOnlyWithTheirNeighbours) {
    player.goTo("s17");
    player.tapEach("s", {1, 3});
    EXPECT_EQ(player.clip("s1").frame(), 4);
    player.tapEach("s", {1, 12});
    EXPECT_EQ(player.clip("s1").frame(), 1);
}

TEST_F(Parlour, BeadsThatLookAlikeDoNotChangePlacesNorSolveTheRingAgain) {
    player.goTo("s17");
    player.swapTiles("s", {1, 1, 1, 4, 4, 4, 3, 3, 3, 2, 2, 2}, rooms::rings(1, 12));
    // Taken before settle(), while the solved ring can still be tapped. Places 1 and 2 both hold a
    // 1 now, so exchanging them would leave the ring solved and could count it a second time.
    const int solved = game.interstitials();
    player.tapEach("s", {1, 2});
    EXPECT_EQ(game.interstitials(), solved);
    player.settle();
    EXPECT_EQ(view(), "s16");
    EXPECT_EQ(game.interstitials(), solved);
}

// At "v21" the set is not complete and the socket refuses it. At "v20" the sockets take the tiles
// in a mixed order, yet the board stays at frame 1, as the knob is still missing. Here the knob
// comes last and brings the one interstitial.
TEST_F(Parlour, TheLetterBoardWantsAllFourTilesAndIsCompletedByWhicheverPartComesLast) {
    player.playUntil("v21");
    player.goTo("s20");
    player.use(letterTiles, "hitobj19");
    EXPECT_FALSE(player.flag("use19"));

    player.playUntil("v20");
    player.goTo("s20");
    const int before = game.interstitials();
    for (const char* socket : {"hitobj22", "hitobj19", "hitobj21", "hitobj20"}) player.use(letterTiles, socket);
    EXPECT_FALSE(player.holds(letterTiles));
    EXPECT_EQ(player.clip("fla").frame(), 1);
    player.use(knob, "hitobj18");
    EXPECT_EQ(player.clip("fla").frame(), 2);
    EXPECT_EQ(game.interstitials(), before + 1);
}

TEST_F(Parlour, TheTilesIconShowsTheLettersInHandAndNoneThatAreOnTheBoard) {
    const auto shown = [&] {
        std::string letters;
        for (const char* letter : {"h", "e", "l", "o"}) {
            const Clip& tile = player.room().bar().icon(letterTiles).child(letter);
            // A letter may be hidden in either way, by visibility or by an alpha of 0.
            if (tile.visible() && tile.alpha() > 0) letters += letter;
        }
        return letters;
    };
    player.playUntil("v27");
    EXPECT_EQ(shown(), "ho");
    player.playUntil("v22");
    EXPECT_EQ(shown(), "helo");
    player.playUntil("use18");
    player.use(letterTiles, "hitobj20");
    // The socket hitobj20 has taken the e, and the other three stay in hand.
    EXPECT_EQ(shown(), "hlo");
}

// Closes the panel at three stages. At "kun1" the casket goes back to frame 1, at "clr" it stays
// in the bar because its tile is still inside, and after "v22" the close leaves it gone.
TEST_F(Parlour, TheCasketIsTurnedBackAtACloseAndKeptUntilItsTileIsTaken) {
    player.playUntil("kun1");
    player.closePanel();
    EXPECT_EQ(player.clip("panel1_mc.clrp").frame(), 1);
    player.playUntil("clr");
    player.closePanel();
    EXPECT_TRUE(player.holds(casket));
    player.playUntil("v22");
    player.closePanel();
    EXPECT_FALSE(player.holds(casket));
}

TEST_F(Parlour, TheWheelSolvedWithoutItsSheetTakesNothingFromTheBar) {
    player.playUntil("v5");
    const std::vector<int> held = bar();
    player.goTo("s29");
    // The sixteen numbers are the arrangement wanted, reached by exchanges within two rings of
    // eight.
    player.swapTiles("s", {7, 1, 16, 5, 6, 15, 9, 12, 3, 4, 10, 13, 11, 14, 2, 8}, rooms::rings(2, 8, true));
    player.settle();
    EXPECT_EQ(bar(), held);
    EXPECT_TRUE(player.canTap("blk.object26"));
    // The walkthrough goes on from the wheel solved early, which must not bar the way to the
    // sheet.
    player.playUntil("v25");
    EXPECT_TRUE(player.holds(patternSheet));
}

TEST_F(Parlour, NothingInterruptsTheKeyInTheDoor) {
    player.playUntil("v26");
    player.goTo("s30");
    player.use(doorKey, "hitobj24");
    // Pins the delay to 1500 ms: one millisecond short of it the view is still s30 and the back
    // button is blocked.
    player.wait(1499ms);
    EXPECT_EQ(view(), "s30");
    EXPECT_FALSE(player.canTap("back_btn"));
    player.wait(1ms);
    EXPECT_EQ(view(), "s31");
    EXPECT_TRUE(player.room().won());
}

}  // namespace
}  // namespace doors::walkthroughs
