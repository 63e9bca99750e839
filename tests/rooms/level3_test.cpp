/*
 * Exercises a room of falling pictures, a clock, a sliding photo, a lamp sequence and a fireplace.
 * The tests concentrate on the moments between two states: the back button while something is
 * moving, an unfinished item left behind, a view entered afresh halfway through a puzzle. Helpers
 * shared with the walkthrough turn the clock's hands and watch the lamps, so the lamp order is
 * read from the room and not written down here.
 */
#include "rooms/level3/level3.h"

#include <utility>

#include "tests/rooms/room_test.h"
#include "tests/walkthroughs/level3.h"

namespace doors::walkthroughs {
namespace {

using namespace rooms::level3;
using Chamber = RoomTest<3>;

TEST_F(Chamber, TheLastPictureHidesTheSketchWhichTheDoorsViewOffersToo) {
    player.goTo("s1");
    for (const char* picture : {"mframe3.mfr3", "mframe2.mfr2", "mframe1.mfr1"}) {
        player.tap(picture);
        // Back is shut while the picture is still moving, so the player cannot leave it half
        // finished.
        EXPECT_FALSE(player.canTap("backbtn"));
        player.settle();
    }
    player.goTo("s28");
    EXPECT_EQ(player.clip("mframe3").frame(), 3);
    player.tap("mframe1.object1");
    EXPECT_TRUE(player.holds(sketch));
    player.goTo("s1");
    EXPECT_FALSE(player.canTap("mframe1.object1"));
}

TEST_F(Chamber, TheClockWantsTheSketchAndBothHandsOnTheirMarks) {
    // Sets both hands, waits for things to settle and reports whether the clock is open. The flag
    // stays set once the clock opens, so the one successful try has to come last.
    const auto opensAt = [&](double longHand, double shortHand) {
        player.goTo("s4");
        turnHand(player, "bigneedle", longHand);
        turnHand(player, "smallneedle", shortHand);
        player.settle();
        return player.flag("openclk");
    };
    // This is the right time, refused because the sketch has not been found yet.
    EXPECT_FALSE(opensAt(10, 4));

    player.playUntil("n1");
    // The pairs are the hands exchanged, the short hand one mark to either side, and the long hand
    // one mark low.
    for (const auto& [longHand, shortHand] : {std::pair{4, 10}, {10, 3}, {10, 5}, {9, 4}}) {
        EXPECT_FALSE(opensAt(longHand, shortHand)) << longHand << ", " << shortHand;
    }
    // The last pair left the short hand on 4. Turning the long hand from 9 to 11 could then carry
    // it across 10 and open the clock, so the short hand is moved away first.
    turnHand(player, "smallneedle", 6);
    EXPECT_FALSE(opensAt(11, 4));
    // Being 0.3 of a mark out on both hands is accepted, whereas a whole mark on either one was
    // refused.
    EXPECT_TRUE(opensAt(10.3, 3.7));
    EXPECT_FALSE(player.holds(sketch));
    EXPECT_TRUE(player.canTap("clock1.object2"));
}

TEST_F(Chamber, TheDrawerStaysShutUntilTheDialerIsFound) {
    player.goTo("s11");
    player.turnDials("puzzlec3.z", {8, 6, 4, 2});
    player.settle();
    EXPECT_FALSE(player.flag("opendialer"));
}

TEST_F(Chamber, TheDialerShowsItsFrontAtEachOpening) {
    player.playUntil("ph10");
    player.closePanel();
    player.goTo(dialer);
    EXPECT_TRUE(player.canTap("panel1_mc.dialerph.dialer"));
}

TEST_F(Chamber, BackReturnsTheUnfinishedPhotoAndWaitsForTheLastPiece) {
    player.playUntil("n4");
    player.goTo("s12");
    const Clip& icon = player.room().bar().icon(photo);
    // The photo's icon is hidden while the photo lies in the puzzle; going back unfinished must
    // bring it out again.
    EXPECT_FALSE(icon.visible());
    player.back();
    EXPECT_EQ(view(), "bg1");
    EXPECT_TRUE(icon.visible());

    player.playUntil("openswap");
    EXPECT_FALSE(player.canTap("backbtn"));
    // The last piece is picked up by a point given in its own coordinates. Until then back stays
    // shut, so that the piece cannot be left behind.
    player.tapAt(player.clip("swap.s12").toStage({80, 80}));
    EXPECT_EQ(bar(), std::vector<int>{photoPiece});
    EXPECT_TRUE(player.canTap("backbtn"));
}

TEST_F(Chamber, TheLidCoversTheStartKeyUntilTheButtonIsFittedAndPressedAndThenStaysOpen) {
    player.goTo("s14");
    EXPECT_FALSE(player.canTap("puzzlec4.puz.button1"));
    player.playUntil("use11");
    // Fitting the button is not enough: the lid lifts at the press, and from then on it stays open
    // even after entering afresh.
    EXPECT_FALSE(player.canTap("puzzlec4.puz.button1"));
    player.tap("boxpuz.butpress");
    EXPECT_TRUE(player.canTap("puzzlec4.puz.button1"));
    player.enterAfresh();
    EXPECT_TRUE(player.canTap("puzzlec4.puz.button1"));
    EXPECT_FALSE(player.canTap("boxpuz.butpress"));
}

TEST_F(Chamber, AWrongLampStartsTheOrderOverAndNoneAnswersAfterTheLast) {
    player.playUntil("use11");
    player.tap("boxpuz.butpress");
    const std::vector<int> order = watchLamps(player);
    // The test indexes into the order below, so it must stop here if the lamps were not all seen.
    ASSERT_EQ(order.size(), 11U);
    player.tapEach("puzzlec4.puz.k", {order[0], order[2]});
    // These ten presses would complete the order if the wrong lamp above had merely been ignored.
    // The flag staying false shows that the first correct press was forgotten too.
    player.tapEach("puzzlec4.puz.k", {order.begin() + 1, order.end()});
    player.settle();
    EXPECT_FALSE(player.flag("openbutton"));

    player.tapEach("puzzlec4.puz.k", order);
    EXPECT_FALSE(player.canTap("puzzlec4.puz.k1"));
    player.wait(300ms);
    EXPECT_EQ(view(), "s13");
    EXPECT_TRUE(player.canTap("box.object5"));
}

TEST_F(Chamber, TheLogsTakeThePaperFirstAndBackBringsTheTaperAlong) {
    player.playUntil("n7");
    player.goTo("s18");
    player.use(matches, "chimney.chimneyglass.wood");
    // Without the paper the match does nothing: the fireplace stays on frame 1 and both items are
    // kept.
    EXPECT_EQ(player.clip("chimney.chimneyglass").frame(), 1);
    EXPECT_EQ(bar(), (std::vector<int>{matches, paper}));

    player.playUntil("use5");
    player.enterAfresh();
    // The taper was left lying in the fireplace, and leaving the view has to collect it; otherwise
    // it would still be there to tap.
    EXPECT_EQ(bar(), std::vector<int>{taper});
    EXPECT_FALSE(player.canTap("chimney.chimneyglass.object8"));
}

TEST_F(Chamber, ACandleCountsOnceAndTheLastOneHoldsTheKey) {
    player.playUntil("n8");
    player.goTo("s19");
    // The order 3, 1, 2 makes candle 2 the last to be lit, so the key has to appear there and not
    // at a fixed candle.
    for (const char* wick : {"chimney.candle3.hitobj9", "chimney.candle1.hitobj7", "chimney.candle2.hitobj8"}) {
        player.use(taper, wick);
        player.settle();
        player.enterAfresh();
        EXPECT_FALSE(player.canTap(wick));
    }
    EXPECT_FALSE(player.canTap("chimney.candle3.fire3"));
    player.goTo("s21");
    player.tap("chimney.candle2.object9");
    EXPECT_EQ(bar(), std::vector<int>{silverKey});
}

}  // namespace
}  // namespace doors::walkthroughs
