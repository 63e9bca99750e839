/*
 * Tries the rules of level 11 that depend on order: locks answered before their clues, bars
 * pressed too far or too soon, a login guessed, and the key used before the card. Tests start
 * afresh or from a flag reached by playUntil, then look at flags, clip frames and the bar.
 * enterAfresh checks that what was done is still drawn when a view is entered again.
 */
#include "rooms/level11/level11.h"

#include "tests/rooms/room_test.h"

namespace doors::walkthroughs {
namespace {

using namespace rooms::level11;
using Loft = RoomTest<11>;

TEST_F(Loft, TheGatedLocksRefuseAnswersThatHaveNotBeenSeen) {
    player.goTo("s4");
    player.turnDials("s", {4, 1, 3, 2});
    player.settle();
    EXPECT_FALSE(player.flag("ballon"));

    player.goTo("s7");
    player.tapEach("j.s", {1, 3, 1, 4, 1, 3, 4});
    player.settle();
    EXPECT_FALSE(player.flag("sym"));

    player.goTo("s11");
    player.turnDials("s", {6, 9, 8, 7});
    player.settle();
    EXPECT_FALSE(player.flag("box"));
    EXPECT_EQ(game.interstitials(), 0);
}

// Bars start at frame 1 and rise by one with a press. The pressed bar falls to 1 when the two
// frames would add up to 12: 7 and 4 may stand, a fifth for l6 may not. Later l5 stands at 10, so
// l6 cannot reach 2, and l5 itself falls instead of reaching 11.
TEST_F(Loft, ABarFallsBackWhenItMeetsItsPartner) {
    player.playUntil("ch1");
    player.settle();
    player.tapEach("lap.s", {5, 5, 5, 5, 5, 5, 6, 6, 6});
    EXPECT_EQ(player.clip("lap.l6").frame(), 4);
    player.tap("lap.s6");
    EXPECT_EQ(player.clip("lap.l5").frame(), 7);
    EXPECT_EQ(player.clip("lap.l6").frame(), 1);

    player.tapEach("lap.s", {5, 5, 5, 6});
    EXPECT_EQ(player.clip("lap.l5").frame(), 10);
    EXPECT_EQ(player.clip("lap.l6").frame(), 1);
    player.tap("lap.s5");
    EXPECT_EQ(player.clip("lap.l5").frame(), 1);
}

TEST_F(Loft, TheBarsCountOnlyAtAPressAfterTheChartIsUnrolled) {
    player.playUntil("v11");
    player.goTo("s9");
    player.tapEach("lap.s", {1, 2, 2, 2, 3, 3, 3, 4, 5, 5, 5, 5, 5, 6, 6, 6});
    player.settle();
    player.playUntil("don");
    player.closePanel();
    EXPECT_FALSE(player.flag("bc"));

    // Five presses take l6 once round, back to the right height: with l5 at 6 it goes from 4 to 5,
    // falls to 1, then climbs to 4. The last press finds the bars right and the chart unrolled.
    player.tapEach("lap.s", {6, 6, 6, 6, 6});
    player.settle();
    EXPECT_TRUE(player.flag("hhb"));
    EXPECT_FALSE(player.holds(barChart));
}

TEST_F(Loft, GuessingTheLoginCostsNoItemAndLeavesTheNoteOnOffer) {
    player.playUntil("v1");
    player.goTo("s9");
    player.tap("lap.llp");
    player.settle();
    player.turnDials("lap.s", {1, 2, 3, 4});
    player.settle();
    // Frame 3 shows that the guess was accepted, so the checks below are about a login made
    // without its note.
    EXPECT_EQ(player.clip("lap").frame(), 3);
    EXPECT_TRUE(player.holds(scissors));
    player.playUntil("v2");
    EXPECT_TRUE(player.holds(chairNote));
}

TEST_F(Loft, ClosingTheBoxsPanelTurnsItBackAndResetsItsLock) {
    player.playUntil("aab");
    player.tap("panel2_mc.bbx.s1");
    player.closePanel();
    player.goTo(puzzleBox);
    // Closing has turned the box back, so hl must be tapped again to get to the lock.
    player.tap("panel2_mc.bbx.hl");
    EXPECT_EQ(player.clip("panel2_mc.bbx.s1").frame(), 1);
}

TEST_F(Loft, UsedTargetsStayOutOfTheWayAndTheReaderKeepsItsCard) {
    const struct {
        const char* used;
        const char* target;
    } rows[]{{"use3", "hitobj3"}, {"use4", "hitobj4"}, {"use5", "hitobj5"}};
    for (const auto& row : rows) {
        // The rows are in the order of play, as the same game is carried on from one flag to the
        // next.
        player.playUntil(row.used);
        player.enterAfresh();
        EXPECT_FALSE(player.clip(row.target).visible()) << row.target;
    }
    EXPECT_EQ(player.clip("door.crd1").frame(), 7);
    // The key has not been used on hitobj6 yet, and the card alone does not win.
    EXPECT_FALSE(player.room().won());
}

TEST_F(Loft, TheKeyMayComeBeforeTheCard) {
    player.playUntil("v7");
    player.goTo("s24");
    player.use(doorKey, "hitobj6");
    EXPECT_FALSE(player.canTap("back_btn"));
    player.settle();
    player.enterAfresh();
    // The door must remember the key when drawn anew. The card then completes the pair, and the
    // win comes exactly 1500 ms after it.
    EXPECT_EQ(player.clip("door").frame(), 6);

    player.use(keyCard, "hitobj5");
    player.wait(1499ms);
    EXPECT_FALSE(player.room().won());
    player.wait(1ms);
    EXPECT_TRUE(player.room().won());
}

}  // namespace
}  // namespace doors::walkthroughs
