/*
 * Checks the bedroom's computer password, its cabinet and its bookshelf, mostly at moments that
 * the walkthrough itself would not produce: a stray key, a cabinet closed too soon, a view left
 * before its animation ends. Each test plays forward to a known point, acts out of turn, and then
 * looks at what can still be tapped, what is held and which frame a clip rests on.
 */
#include "rooms/level1/level1.h"

#include "tests/rooms/room_test.h"

namespace doors::walkthroughs {
namespace {

using namespace rooms::level1;
using Bedroom = RoomTest<1>;

// Button numbers in typing order, one for each of the nine characters of Tulip1987.
const std::vector<int> passwordKeys{14, 16, 28, 17, 19, 36, 44, 43, 42};

TEST_F(Bedroom, TheKeyboardWantsThePhotoWipedAndNoStrayKey) {
    player.playUntil("n14");
    player.goTo("s7");
    player.use(powerCable, "system.comp1_mc");
    player.settle();
    player.tap("system.powr_mc");
    player.settle();
    player.goTo("s11");
    player.tapEach("b", passwordKeys);
    EXPECT_FALSE(player.canTap("enter_btn"));

    player.playUntil("ph9");
    player.goTo("s11");
    player.tap("backspace");
    player.tap("b3");
    player.tapEach("b", passwordKeys);
    // The stray b3 leaves no mark in the text, which reads just like the right password. Enter
    // stays shut all the same, so the text shown is not enough to judge an entry by.
    EXPECT_EQ(player.clip("key_txt").text(), "Tulip1987");
    EXPECT_FALSE(player.canTap("enter_btn"));

    // One backspace wipes the whole entry, since typing the nine keys once more is then accepted.
    // After that the keys go dead and only enter is left to press.
    player.tap("backspace");
    player.tapEach("b", passwordKeys);
    EXPECT_FALSE(player.canTap("b20"));
    player.tap("enter_btn");
    EXPECT_EQ(view(), "s7");
    EXPECT_EQ(player.clip("system").frame(), 6);
    EXPECT_FALSE(player.holds(photo));
    EXPECT_EQ(game.interstitials(), 1);
}

TEST_F(Bedroom, TheCabinetStaysShutUntilItsCodeHasBeenShown) {
    player.goTo("s9");
    player.turnDials("sdoor_mc.s", {3, 2, 7, 6, 5, 1});
    player.settle();
    EXPECT_EQ(view(), "s9");
    EXPECT_FALSE(player.flag("ph5"));
}

TEST_F(Bedroom, TheCabinetShutsOnlyWhenEmptyAndLeavesTheRingInReach) {
    player.playUntil("ph5");
    player.tap("rdoor_mc.closedr");
    EXPECT_FALSE(player.flag("ph25"));
    player.tap("rdoor_mc.object8");
    // The points are in the cabinet's own coordinates, so toStage has to convert them before they
    // can be tapped.
    for (const Point inside : {Point{25, -236}, Point{-24, -240}, Point{0, -110}}) {
        player.tapAt(player.clip("rdoor_mc").toStage(inside));
    }
    EXPECT_FALSE(player.flag("ph25")) << "a tap on what stands inside shut the cabinet";
    player.tap("rdoor_mc.closedr");
    // Entering afresh rebuilds the view from the saved state, which must still show the shut
    // cabinet on frame 3.
    player.enterAfresh();
    EXPECT_EQ(player.clip("rdoor_mc").frame(), 3);
    EXPECT_FALSE(player.canTap("hit1s1"));
    player.escape();
}

TEST_F(Bedroom, TheShelfWantsAllThreeBooksAndOneForEachGap) {
    player.playUntil("bk2");
    player.goTo("s5");
    player.use(books, "dr_mc.b1_mc");
    EXPECT_FALSE(player.flag("ph16"));

    player.playUntil("ph16");
    player.enterAfresh();
    EXPECT_FALSE(player.canTap("dr_mc.b1_mc"));
    player.select(books);
    // The label counts the books still in hand: one of three has gone into its gap, so two are
    // left. Placing the next one ends the selection and hides the label.
    EXPECT_EQ(player.clip("name_txt").text(), "2Books");
    EXPECT_TRUE(player.clip("name_txt").shown());
    player.tap("dr_mc.b2_mc");
    EXPECT_FALSE(player.clip("name_txt").shown());
}

TEST_F(Bedroom, LeavingRightAfterTheThirdBookStillUncoversTheTiles) {
    player.playUntil("ph17");
    player.use(books, "dr_mc.b3_mc");
    // The player leaves before anything has settled, so the change to frame 2 has to be completed
    // without the view being open.
    player.back();
    player.settle();
    player.goTo("s5");
    EXPECT_EQ(player.clip("dr_mc").frame(), 2);
    EXPECT_FALSE(player.holds(books));
}

}  // namespace
}  // namespace doors::walkthroughs
