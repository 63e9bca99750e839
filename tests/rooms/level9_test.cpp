/*
 * Checks room 9, mostly for steps taken too early, too fast or broken off halfway. The star box,
 * the switch and the monitor each depend on something done before, and the tests try them without
 * it. Calls that follow use() without a wait are deliberate, as they act while the item is still
 * going in.
 */
#include "rooms/level9/level9.h"

#include "tests/rooms/room_test.h"

namespace doors::walkthroughs {
namespace {

using namespace rooms::level9;
using Nursery = RoomTest<9>;

TEST_F(Nursery, TheLetterDialsWaitForThePig) {
    player.playUntil("p14");
    player.goTo("num1pg");
    // The letters numbered 16, 9 and 7 in the alphabet spell PIG, yet the dials must refuse them
    // at this point.
    player.turnDials("dials.s", {16, 9, 7});
    player.settle();
    EXPECT_EQ(view(), "num1pg");
    EXPECT_FALSE(player.flag("box1"));
}

TEST_F(Nursery, TheSwitchWaitsForThePlugAndTheRobotForTheMonitor) {
    player.goTo("systempg");
    player.tap("cswitch_mc.hitg1");
    player.settle();
    EXPECT_EQ(player.clip("cswitch_mc").frame(), 1);
    player.goTo("toyspg");
    EXPECT_FALSE(player.canTap("thing9"));
}

TEST_F(Nursery, TheStarBoxTakesNoStarUntilAllAreFound) {
    // Stops by a count instead of a flag, with four stars found. The lines below go on by hand to
    // reach the star box while the count is still four.
    player.playUntil(equals("btcnt", 4));
    player.goTo("color1pg");
    player.turnDials("dials.s", {3, 3, 3});
    player.settle();
    player.tap("colorbox_mc.thing3");
    player.goTo("boxpg");
    player.use(hammer, "hits1");
    player.tap("lockglass_mc.thing4");
    player.goTo(starBox);
    player.use(stars, "pan_mc.hits4");
    EXPECT_FALSE(player.flag("p4"));
    // The count is unchanged, so the refused star was not used up.
    EXPECT_EQ(player.clip("inventory.obj1.textbox").text(), "4");

    player.escape();  // without the disc, which is now out of reach
}

TEST_F(Nursery, TheStarBoxIconShowsTheStarsSetSoFar) {
    player.playUntil("p3");
    player.closePanel();
    EXPECT_EQ(player.clip("inventory.obj4.hitsa3").alpha(), 1);
    EXPECT_EQ(player.clip("inventory.obj4.hitsa4").alpha(), 0);
    EXPECT_EQ(player.clip("inventory.obj1.textbox").text(), "3");
}

TEST_F(Nursery, TwoHastyStarsOpenTheBoxOnce) {
    player.playUntil("p4");
    const int interstitials = game.interstitials();
    player.use(stars, "pan_mc.hits5");
    // The second star follows with no wait, while the first is still being set. The box must open
    // once, which shows as a single further interstitial.
    player.use(stars, "pan_mc.hits6");
    player.settle();
    EXPECT_EQ(bar(), (std::vector<int>{disc, starBox}));
    EXPECT_EQ(game.interstitials(), interstitials + 1);
}

TEST_F(Nursery, ACloseThatUsesAnItemUpLeavesNoGlowOnItsSlot) {
    player.playUntil("temp7");
    // The slot's name is worked out while the pencil case still has a slot, because closing the
    // panel uses it up.
    const std::string slot = numbered("inventory.pos", player.room().bar().refid(pencilCase));
    ASSERT_TRUE(player.clip(slot).glow());
    player.closePanel();
    EXPECT_EQ(bar(), std::vector<int>({disc, fuse}));
    EXPECT_FALSE(player.clip(slot).glow());
}

TEST_F(Nursery, TheViewCannotBeLeftWhileTheDiscOrTheFuseGoesIn) {
    player.playUntil("p13");
    player.use(disc, "coppart_mc.hits11");
    EXPECT_FALSE(player.canTap("bck_btn"));
    player.settle();
    EXPECT_TRUE(player.flag("p14"));

    player.goTo("systempg");
    // The plug and then the switch come first, as the fuse is put into the switch.
    player.tap("plughit");
    player.tap("cswitch_mc.hitg1");
    player.settle();
    player.use(fuse, "cswitch_mc.hits12");
    player.tap("cpuhit");
    EXPECT_EQ(view(), "systempg");
    EXPECT_FALSE(player.canTap("bck_btn"));
}

TEST_F(Nursery, AMonitorLeftInMidRunStartsAgain) {
    player.playUntil("p17");
    player.use(fuse, "cswitch_mc.hits12");
    player.wait(600ms);
    player.back();
    player.settle();
    EXPECT_FALSE(player.flag("p19"));

    // Counted after the run that was broken off, so the one interstitial expected below belongs to
    // the return.
    const int interstitials = game.interstitials();
    player.goTo("systempg");
    EXPECT_TRUE(player.flag("p19"));
    EXPECT_EQ(game.interstitials(), interstitials + 1);
    player.back();
    EXPECT_FALSE(player.canTap("hit5"));
}

}  // namespace
}  // namespace doors::walkthroughs
