/*
 * Plays a room of dials, star tracing, sliding tokens and a clockwork box through a scripted
 * player, then reads back flags, clip frames and held items. Several tests let playUntil carry the
 * shared walkthrough to a named point and depart from it there; others start by hand. Tests that
 * try an answer too soon go on to check whether it is remembered or must be given again.
 */
#include "rooms/level12/level12.h"

#include "tests/rooms/room_test.h"
#include "tests/walkthroughs/level12.h"

namespace doors::walkthroughs {
namespace {

using namespace rooms::level12;
using namespace observatory;
using Observatory = RoomTest<12>;

const std::string box = "panel2_mc.box";
const std::string gearButton = box + ".gu.gear1";

TEST_F(Observatory, TheCabinetsLocksRefuseEarlyAnswers) {
    player.goTo("s2");
    player.turnDials("drr.s", {1, 2, 3, 4});
    player.settle();
    player.goTo("s7");
    traceAllSets(player);
    player.settle();
    player.goTo("s11");
    bringRedTokenAcross(player);
    player.settle();
    // Frame 6 in place 5 proves that the token did get across, so the false flags below come from
    // the locks and not from a move that failed.
    EXPECT_EQ(player.clip("clrpzy.l5").frame(), 6);
    for (const char* solved : {"sw", "opn", "njk1"}) EXPECT_FALSE(player.flag(solved)) << solved;
    EXPECT_EQ(game.interstitials(), 0);

    // The stars stay traced, so any stroke will do once the switch is whole.
    player.playUntil("use1");
    player.goTo("s7");
    // An empty stroke adds no star. The flag can therefore only come from testing the sets that
    // were traced before the switch was whole, which happens again when a stroke ends.
    trace(player, {});
    player.settle();
    EXPECT_TRUE(player.flag("opn"));
}

TEST_F(Observatory, AStrokeLeavesALineUntilItEndsAndLightsTheSetsThatItTraced) {
    player.goTo("s7");
    const Point home = player.clip("drag.ball").box().centre();
    game.stage().pointerDown(home);
    game.stage().pointerMove(player.clip("drag.s11").box().centre());
    EXPECT_EQ(player.clip("drag.mc").lines().size(), 1U);
    game.stage().pointerUp(game.stage().pointer());
    EXPECT_TRUE(player.clip("drag.mc").lines().empty());
    // The ball springs back to where the stroke began; the comparison allows less than one unit of
    // drift in x.
    EXPECT_LT(std::abs(player.clip("drag.ball").box().centre().x - home.x), 1);

    // The earlier stroke touched s11 by itself and this one passes through 1, 9, 13 and 14, so s14
    // glows in the s6 view while s11 must stay dark.
    trace(player, {1, 9, 13, 14});
    player.goTo("s6");
    EXPECT_TRUE(player.clip("bro.wpn.s14").glow());
    EXPECT_FALSE(player.clip("bro.wpn.s11").glow()) << "it was touched before the star that leads to it";
}

TEST_F(Observatory, ATokenNeitherJumpsNorLeavesItsGroove) {
    player.goTo("s11");
    int place = 0;
    // The place is raised before it is used, so the first token is compared with l1 and the ninth
    // with l9. Token 6 starts in place 1 and must be there again after the reset.
    for (const int token : {6, 1, 5, 1, 3, 2, 1, 1, 4})
        EXPECT_EQ(player.clip(numbered("clrpzy.l", ++place)).frame(), token);
    player.tap("clrpzy.l1");
    // The tap on l1 has picked up token 6. Whatever the taps on 4 and 3 try, it has to end in
    // place 2, still glowing as the chosen one.
    player.tapEach("clrpzy.s", {1, 2, 4, 3, 3, 2});
    EXPECT_EQ(player.clip("clrpzy.l2").frame(), 6);
    EXPECT_TRUE(player.clip("clrpzy.l2").glow());
    player.tap("clrpzy.res");
    EXPECT_EQ(player.clip("clrpzy.l1").frame(), 6);
    EXPECT_FALSE(player.clip("clrpzy.l2").glow());
}

TEST_F(Observatory, TheLetterFrameWantsAllFourLettersAtHand) {
    player.playUntil("v6");
    player.goTo("s10");
    // The letters share one item, which can be used while some are still to be found; such a use
    // must leave the flag unset.
    player.use(letters, "hitobj3");
    EXPECT_FALSE(player.flag("use3"));
}

TEST_F(Observatory, TheDialsStandStillWithoutTheGear) {
    player.play(take("s12", "object12"));
    player.goTo(clockworkBox);
    player.tap(box + ".nj");
    player.settle();
    EXPECT_FALSE(player.canTap(gearButton));
    // A tap at the bare stage point gets round the check that the clip can be tapped, and even
    // then the first dial must not start.
    player.tapAt(player.clip(gearButton).box().centre());
    EXPECT_FALSE(player.clip(box + ".gu.s1").playing());
}

TEST_F(Observatory, AGearPutOnTheIconIsInPlaceWhenTheBoxIsTurned) {
    player.playUntil("v12");
    const Point icon = player.room().bar().icon(clockworkBox).box().centre();
    player.tapAt(icon);
    player.settle();
    player.closePanel();
    player.select(gear);
    player.tapAt(icon);
    player.settle();
    // The second tap on the icon must fit the gear instead of just opening the box; without that
    // the checks below would mean nothing, so the test stops here.
    ASSERT_TRUE(player.flag("use7"));
    player.tap(box + ".nj");
    EXPECT_EQ(player.clip(gearButton).frame(), 2);
    EXPECT_FALSE(player.canTap(box + ".hitobj7"));
    player.escape();
}

TEST_F(Observatory, ADialCountsFromTheFirstFrameOfItsMarkAndTheFourthComesLast) {
    player.playUntil("use7");
    player.tap(gearButton);
    // Frame 101 is one short of the 102 used below, so the dial runs on instead of stopping.
    catchDial(player, 1, 101);
    EXPECT_TRUE(player.clip(box + ".gu.s1").playing());
    // The fourth dial is tried out of turn here. Once the other three stand right at 102, 72 and
    // 163, the box is still shut until the fourth is caught again, at frame 1.
    catchDial(player, 4, 7);
    catchDial(player, 1, 102);
    catchDial(player, 2, 72);
    catchDial(player, 3, 163);
    EXPECT_FALSE(player.flag("ghf"));
    catchDial(player, 4, 1);
    EXPECT_TRUE(player.canTap(box + ".object11"));
    EXPECT_FALSE(player.holds(dialNote));
}

TEST_F(Observatory, ClosingTheBoxPutsItsHandsBack) {
    player.playUntil("use7");
    player.tap(gearButton);
    catchDial(player, 2, 75);
    player.closePanel();
    for (int dial = 1; dial <= 4; ++dial) EXPECT_EQ(player.clip(numbered(box + ".gu.s", dial)).frame(), 1);
}

TEST_F(Observatory, ACodeTypedEarlyCountsAtTheNextKeyAndTheDoorOpensOnce) {
    player.playUntil("v13");
    player.play(use("s16", doorKey, "hitobj8", "use8"));
    // The keys are remembered although the code is not yet accepted. After nij a single further
    // key, here s5, is enough to bring on the test that the typed code passes.
    player.tapEach("kky.s", {7, 3, 1, 9});
    EXPECT_FALSE(player.flag("hu"));
    player.playUntil("nij");
    player.closePanel();
    player.tap("kky.s5");
    EXPECT_TRUE(player.room().won());
    EXPECT_FALSE(player.holds(envelope));
    // The door already stands open, so a tap where its hotspot lies must neither move the player
    // nor open it a second time.
    player.tapAt(player.clip("hita14").box().centre());
    EXPECT_EQ(view(), "s14");
    EXPECT_EQ(player.clip("dor").frame(), 2);
}

}  // namespace
}  // namespace doors::walkthroughs
