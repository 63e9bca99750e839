// The framework's own rules, each tried in a room that has the option in question.
#include "rooms/level1/level1.h"
#include "rooms/level10/level10.h"
#include "rooms/level3/level3.h"
#include "rooms/level6/level6.h"
#include "tests/rooms/room_test.h"

namespace doors::walkthroughs {
namespace {

using namespace rooms;
using HeldItemMode = RoomTest<1>;
using SlidingPanels = RoomTest<3>;
using SharedBlocker = RoomTest<6>;
using LongBar = RoomTest<10>;

// The flag h14 goes with the cable being in hand: a wrong target leaves it set, going back clears
// it. The icon glows again as soon as the cable is let go.
TEST_F(HeldItemMode, AWrongTargetLeavesTheItemHeldAndBackLetsGoOfIt) {
    player.playUntil("n14");
    player.goTo("s6");
    player.use(level1::powerCable, "kdr_mc.keyx_mc");
    EXPECT_TRUE(player.flag("h14"));
    EXPECT_FALSE(player.clip("inventory.obj14").glow());

    player.back();
    EXPECT_FALSE(player.flag("h14"));
    EXPECT_EQ(player.clip("inventory.obj14").glow().value().colour, 0xFFFFCCU);
    // Nothing is in hand by now, so this tap must not spend the cable.
    player.goTo("s7");
    player.tap("system.comp1_mc");
    EXPECT_TRUE(player.holds(level1::powerCable));
}

// The photo is selected while the bundle's panel is open, and must change neither the examined
// item nor its own flag h3. The options button is out of reach until that panel closes.
TEST_F(HeldItemMode, ASecondExamineItemOpensNoSecondPanel) {
    player.playUntil("n6");
    player.goTo(level1::bundle);
    player.select(level1::photo);
    EXPECT_EQ(player.room().panels().examined(), level1::bundle);
    EXPECT_FALSE(player.flag("h3"));
    EXPECT_FALSE(game.stage().pointReaching(game.clip("options")));
    player.closePanel();
    EXPECT_TRUE(game.stage().pointReaching(game.clip("options")));
}

// No wait stands between closing the panel, the winning tap and the press on the level select,
// since all must fall within the slide.
TEST_F(HeldItemMode, ARoomWonWhileThePanelSlidesAwayCannotBeLeftBeforeItsScore) {
    player.playUntil("ph21");
    game.tap("options");
    game.wait(500ms);
    game.tap("optionsPanel.closeOp");  // its buttons still answer while it slides away
    player.tap("kdr_mc.ky_mc");
    game.tap("optionsPanel.levelSelectBtn");
    // Long enough for the room's ending to run; had the level select answered, another screen
    // would show.
    game.wait(5s);
    EXPECT_EQ(game.screen(), "escapepage");
    EXPECT_GT(game.shell().progress().result(1).gameScore, 0);
}

TEST_F(SlidingPanels, AClueUsedUpUnderItsOpenPanelDoesNotComeBack) {
    player.playUntil("n3");
    player.goTo("s11");
    player.turnDials("puzzlec3.z", {8, 6, 4, 2});
    player.goTo(level3::dialer);
    // The flag has to be set while the panel is still open, or the close below would not try the
    // case.
    ASSERT_TRUE(player.flag("opendialer"));
    player.closePanel();
    EXPECT_FALSE(player.clip("inventory.obj3").visible());
}

TEST_F(SlidingPanels, ALeavingPanelTakesNoPresses) {
    player.playUntil("n11");
    player.tap("panel3_mc.close3");
    player.wait(50ms);
    // Part of the button must still be on the stage; otherwise the refused tap would prove no more
    // than that it has slid out of sight.
    ASSERT_TRUE(player.clip("panel3_mc.close3").box().overlaps(stageBox));
    EXPECT_FALSE(player.canTap("panel3_mc.close3"));
    EXPECT_EQ(bar(), std::vector<int>{level3::doorKey});
}

// The first use has a wrong target and leaves no trace in dummy() or use7. The second has the
// right one and starts an animation, during which the back button and the icon are out of reach;
// 600 ms later both are back.
TEST_F(SlidingPanels, AWrongItemOnlyEndsTheUseAndAnAnimationBlocksTheBar) {
    player.playUntil("n5");
    player.goTo("s19");
    player.use(level3::scissors, "chimney.candle1.hitobj7");
    EXPECT_EQ(player.room().items().dummy(), 0);
    EXPECT_FALSE(player.flag("use7"));

    player.goTo("s16");
    player.use(level3::scissors, "pillow.hitobj2");
    EXPECT_FALSE(player.canTap("backbtn"));
    EXPECT_FALSE(player.clip("inventory.obj5").visible());
    player.wait(600ms);
    EXPECT_TRUE(player.canTap("backbtn"));
    EXPECT_TRUE(player.canTap("inventory.obj5"));
}

// Tries both orders of ending. First the panel closes while the animation started by the key still
// runs, then the animation ends while the reopened panel still shows. The blocker must outlast the
// first of the two each time, and go with the second.
TEST_F(SharedBlocker, ShowsUntilBothThePanelAndTheAnimationAreDone) {
    player.playUntil("temp4");
    player.goTo("z6");
    player.tap("stobj6");
    player.goTo("z5");
    player.use(level6::deskKey, "hhit1");
    player.select(level6::redBox);
    player.tap("panel3.close3");
    EXPECT_TRUE(player.clip("stop_panel").visible());

    player.select(level6::redBox);
    player.settle();
    EXPECT_TRUE(player.clip("stop_panel").visible());
    player.closePanel();
    EXPECT_FALSE(player.clip("stop_panel").visible());
}

TEST_F(LongBar, PagesThroughItsItemsAndClosesEachGap) {
    player.playUntil([](const Room& room) { return room.bar().items().size() == 11; });
    player.closePanel();
    const std::vector<int> before = bar();
    // Counts the icons that a tap can reach, which leaves out those on other pages.
    const auto inSight = [&] {
        std::vector<int> items;
        for (const int item : bar()) {
            if (player.canTap(numbered("invent.obj", item))) items.push_back(item);
        }
        return items;
    };
    player.findIcon(before.front());
    EXPECT_FALSE(player.canTap("prev_inv"));
    player.tap("next_inv");
    // A page holds five, so eleven items fill pages of 5, 5 and 1.
    EXPECT_EQ(inSight(), std::vector(before.begin() + 5, before.begin() + 10));
    player.tap("next_inv");
    EXPECT_EQ(inSight(), std::vector{before.back()});
    EXPECT_FALSE(player.canTap("next_inv"));
    EXPECT_EQ(player.clip("next_inv").alpha(), 0.58);

    const int piece = before[6];
    ASSERT_TRUE(piece >= level10::firstPiece && piece <= level10::lastPiece);
    player.goTo("s32");
    player.use(piece, "d.hitobj1");
    // Index 6 is gone and the last item moves up from the third page. Ten items are left, which
    // fit on two pages, so this page is now the last.
    EXPECT_EQ(inSight(), (std::vector{before[5], before[7], before[8], before[9], before[10]}));
    EXPECT_FALSE(player.canTap("next_inv"));
}

TEST(Flags, AnUndeclaredOrDoubledNameFailsLoudly) {
    Flags flags;
    // The range stands for use9, use10 and use11. use10 can therefore be read, use12 lies outside
    // it, and use11 counts as declared already though it was never written out.
    flags.declare({"use9..11", "a family"});
    EXPECT_FALSE(flags["use10"]);
    EXPECT_THROW(flags.set("use12"), Missing);
    EXPECT_THROW(flags.declare({"use11", "again"}), std::logic_error);
}

}  // namespace
}  // namespace doors::walkthroughs
