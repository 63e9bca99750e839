/*
 * Follows a bedroom in which most things respond only at the right stage: three dial locks,
 * flowers gathered into one slot, a shaking vase, a notebook and a pot to dig out. Each test
 * brings the walkthrough to a stage, tries something that is too early or interrupts something in
 * motion, and checks that the room neither gives way nor gets stuck. Icons in the bar are checked
 * as well, since they go on reflecting an item while its panel is shut.
 */
#include "rooms/level4/level4.h"

#include "tests/rooms/room_test.h"

namespace doors::walkthroughs {
namespace {

using namespace rooms::level4;
using LacquerBedroom = RoomTest<4>;

TEST_F(LacquerBedroom, EachLockRefusesItsAnswerOneStepBeforeItsClue) {
    const struct {
        const char* reached;
        const char* view;
        const char* dials;
        std::vector<int> answer;
    } locks[] = {
        {"use2", "s29", "puzzled2.z", {8, 6, 5}},
        {"n16", "s10", "puzzled1.z", {3, 1, 1, 5, 1, 3, 5, 8, 1, 5, 3, 8, 5, 1, 1, 8}},
        {"openarrow", "s13", "puzzled3.z", {2, 6, 3, 9}},
    };
    for (const auto& lock : locks) {
        player.playUntil(lock.reached);
        player.goTo(lock.view);
        player.turnDials(lock.dials, lock.answer);
        player.settle();
        // The answers are the right ones, so remaining in the lock's view can only mean that its
        // clue was missing.
        EXPECT_EQ(view(), lock.view);
    }
}

TEST_F(LacquerBedroom, TheFlowersShareASlotAndOpenTheirPanelOnlyWhenAllAreFound) {
    player.goTo("s15");
    player.tap("object13");
    player.goTo("s2");
    EXPECT_FALSE(player.canTap("object13"));

    player.playUntil("use2");
    const Clip& icon = player.room().bar().icon(flowers);
    // The shared icon marks what has been found: a flower in hand is fully opaque, and one still
    // missing is faded.
    EXPECT_EQ(icon.child("onefl").alpha(), 1);
    EXPECT_LT(icon.child("threefl").alpha(), 1);
    player.select(flowers);
    EXPECT_FALSE(player.flag("panelvar1"));

    player.tap("pillow.object14");
    // The third flower joins the others in their slot instead of taking a new one, and only now
    // does selecting them open the panel.
    EXPECT_EQ(bar(), (std::vector<int>{flowers, spoon}));
    player.select(flowers);
    EXPECT_TRUE(player.flag("panelvar1"));
}

TEST_F(LacquerBedroom, TheVaseShakesOnWhileItsPanelIsShut) {
    player.playUntil("n1");
    player.goTo(vase);
    player.tap("panel1_mc.flowers1");
    // The panel is closed while the vase is still shaking. The icon stands on frame 2, and once
    // things settle object15 must be ready to take.
    player.tap("panel1_mc.close1");
    EXPECT_EQ(player.room().bar().icon(vase).frame(), 2);
    player.settle();
    player.goTo(vase);
    player.tap("panel1_mc.object15");
    player.closePanel();
    EXPECT_FALSE(player.holds(vase));
}

TEST_F(LacquerBedroom, TheNotebookReopensOnItsArrows) {
    player.playUntil("ph7");
    player.tap("panel5_mc.notebook.notebook2");
    EXPECT_EQ(player.clip("panel5_mc.notebook").frame(), 3);
    player.closePanel();
    player.goTo(notebook);
    // The panel was closed on frame 3 but comes back on frame 2, from which the notebook can be
    // opened again.
    EXPECT_EQ(player.clip("panel5_mc.notebook").frame(), 2);
    EXPECT_TRUE(player.canTap("panel5_mc.notebook.notebook2"));
}

TEST_F(LacquerBedroom, ThePotCannotBeLeftUntilItIsDugOut) {
    player.playUntil("use3");
    for (const char* trowelAt : {"flowerpot.potfun1", "flowerpot.potfun4", "flowerpot.potfun6"}) {
        // Back is tried before each dig and again while the dig is moving, because leaving at
        // either moment would abandon the pot half emptied.
        EXPECT_FALSE(player.canTap("backbtn")) << trowelAt;
        player.tap(trowelAt);
        EXPECT_FALSE(player.canTap("backbtn")) << trowelAt;
        player.settle();
    }
    player.enterAfresh();
    EXPECT_TRUE(player.canTap("backbtn"));

    // The tin is taken where it is drawn, and not in the strip of soil just above it.
    player.tapAt({618, 222});
    EXPECT_FALSE(player.holds(tin));
    player.tap("flowerpot.object6");
    EXPECT_TRUE(player.holds(tin));
}

TEST_F(LacquerBedroom, TheFloorAndTheLeavesAnswerOnlyInTheirTurn) {
    EXPECT_FALSE(player.canTap("hits"));

    player.playUntil("ph17");
    player.goTo("bg1");
    player.tap("cupboard1");
    EXPECT_EQ(view(), "bg1");
    // Tapping the cupboard too early must leave the leaf on frame 1 and the cup's object9 hidden.
    EXPECT_EQ(player.clip("cupboard1.looseleaf").frame(), 1);
    EXPECT_FALSE(player.clip("cupboard1.cup.object9").shown());

    player.playUntil("n10");
    player.goTo("bg1");
    EXPECT_EQ(player.clip("cupboard1.looseleaf").frame(), 2);
    // Either hotspot being open would fail the test; both have to be shut at this stage.
    EXPECT_FALSE(player.canTap("hit10") || player.canTap("hit12"));

    player.playUntil("ph14");
    player.goTo("bg1");
    player.tap("cupboard1.windowhit");
    EXPECT_EQ(view(), "s25");
    player.escape();
    EXPECT_EQ(game.interstitials(), 5);  // four puzzles and the window
}

}  // namespace
}  // namespace doors::walkthroughs
