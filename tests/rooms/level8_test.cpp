/*
 * Checks room 8: locks tried before their clues, links that act on release, and steps broken off
 * by leaving a view or closing a panel. A broken-off step has to end in a state from which the
 * room can still be finished. The tests read that state from flags, clip frames and the bar's
 * items.
 */
#include "rooms/level8/level8.h"

#include "rooms/framework/families.h"
#include "tests/rooms/room_test.h"

namespace doors::walkthroughs {
namespace {

using namespace rooms::level8;
using SeaHouse = RoomTest<8>;

// One frame for each dial, in dial order: the first goes to 7 and the ninth to 6. Two tests share
// it.
const std::vector<int> settleAnswer{7, 8, 9, 1, 2, 3, 4, 5, 6};

TEST_F(SeaHouse, NoLockOpensBeforeItsClueHasBeenSeen) {
    const Step early[]{
        turnDials("zoom9", "puzp2.s", {3, 1, 2, 4}, "open2"),
        swapTiles("zoom13", "puzp3.s", rooms::inOrder(8), "open3"),
        turnDials("zoom18", "puzp4.s", {2, 4, 3, 1}, "open4"),
        turnDials("zoom20", "puzp5.s", settleAnswer, "open5"),
        turnDials("zoom27", "puzp6.s", {6, 3, 4, 8}, "open6"),
    };
    for (const Step& step : early) {
        // begin() carries out the moves, and done() is then asked separately, because here the
        // step is expected not to succeed.
        player.begin(step);
        player.settle();
        EXPECT_FALSE(step.done(player.room())) << step.caption;
    }
    EXPECT_EQ(game.interstitials(), 0);
}

TEST_F(SeaHouse, ZoomLinksWaitForTheFingerToLift) {
    const std::pair<const char*, const char*> links[]{
        {"zoom1", "ccc"}, {"zoom8", "ccc1"}, {"zoom11", "ccc2"}, {"zoom11", "ccc3"}, {"zoom25", "ccc4"}};
    for (const auto& [from, link] : links) {
        player.goTo(from);
        // The point is looked up before the press and kept, so press and release hit the same
        // place. Pressing must leave the view alone, and only the release may change it.
        const Point point = game.stage().pointReaching(player.clip(link)).value();
        game.stage().pointerDown(point);
        EXPECT_EQ(view(), from) << link;
        game.stage().pointerUp(point);
        EXPECT_NE(view(), from) << link;
    }
}

TEST_F(SeaHouse, ALampLeftBeforeItLightsShowsItsSignsAtTheNextVisit) {
    player.playUntil("th2");
    player.goTo("zoom5");
    player.use(wire, "hitstobj2");
    // No wait between use() and back(): the lamp is left before it lights. settle() does not set
    // gap8 from outside, but the next visit has it set on arrival.
    player.back();
    player.settle();
    EXPECT_FALSE(player.flag("gap8"));
    player.goTo("zoom5");
    EXPECT_TRUE(player.flag("gap8"));
}

TEST_F(SeaHouse, TheLitPlaqueHasAViewOfItsOwnThatLeadsBackToTheRoom) {
    player.playUntil("gap9");
    player.tap("bulb.clk");
    EXPECT_EQ(player.clip("df").frame(), 4);
    player.tap("df.clk");
    EXPECT_EQ(view(), "zoom16");
    player.back();
    EXPECT_EQ(view(), "bg1");
}

TEST_F(SeaHouse, TheSettleOpensInPlaceAndGivesOneHammerHoweverOftenItIsSolved) {
    player.playUntil("th8");
    EXPECT_EQ(view(), "zoom20");
    EXPECT_EQ(bar(), (std::vector<int>{tinKey, hammer}));
    // The settle is solved a second time after a fresh entry. It must offer no new thing8, and the
    // bar must still hold one key and one hammer.
    player.enterAfresh();
    player.turnDials("puzp5.s", settleAnswer);
    player.settle();
    EXPECT_FALSE(player.canTap("chairs.thing8"));
    EXPECT_EQ(bar(), (std::vector<int>{tinKey, hammer}));
}

TEST_F(SeaHouse, TheTelevisionGoesOnWhenItsPanelIsClosedInMidStep) {
    player.playUntil("gap4");
    player.use(memoryCard, "panel12.obj12.hitstobj6");
    // Closed straight after the card goes in, the panel's clip must already stand where the step
    // ends, on frame 4. The later step with cmd1 must likewise end on frame 8.
    player.closePanel();
    EXPECT_EQ(player.clip("panel12.obj12").frame(), 4);

    player.playUntil("gap78");
    player.tap("panel12.obj12.cmd1");
    player.closePanel();
    EXPECT_EQ(player.clip("panel12.obj12").frame(), 8);
    // Finishing the room shows that neither early closing left it stuck.
    player.escape();
}

}  // namespace
}  // namespace doors::walkthroughs
