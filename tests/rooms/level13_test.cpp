/*
 * Gives the room's locks their right answers before and after the clue for them has been reached,
 * and checks that the answer starts to count only then. The walkthrough brings the player to a
 * named point, and the test then adds its own taps and reads flags, frames and the bar of held
 * items. The rest covers what pictures and icons show once something is taken, and that a late tap
 * cannot hold up the ending.
 */
#include "rooms/level13/level13.h"

#include "tests/rooms/room_test.h"
#include "tests/walkthroughs/level13.h"

namespace doors::walkthroughs {
namespace {

using namespace rooms::level13;
using Tower = RoomTest<13>;

TEST_F(Tower, NoLockOpensBeforeItsClueHasBeenShown) {
    const struct {
        const char* view;
        const char* dials;
        std::vector<int> answer;
    } locks[]{{"s4", "cup.s", {4, 3, 1, 2}}, {"s10", "lww.s", {6, 8, 9, 3}}, {"s25", "blk.s", {10, 5, 3, 9}}};
    for (const auto& lock : locks) {
        player.goTo(lock.view);
        player.turnDials(lock.dials, lock.answer);
        player.settle();
        // No flag is read here: still standing in the lock's own view, with no interstitial
        // counted, is what shows the refusal.
        EXPECT_EQ(view(), lock.view);
    }
    EXPECT_EQ(game.interstitials(), 0);
}

TEST_F(Tower, TheLitLampLeadsToItsCode) {
    player.playUntil("use1");
    player.goTo("s6");
    EXPECT_TRUE(player.clip("litLamp.hita1").shown());
}

TEST_F(Tower, TheBlueBoxWantsItsNoteRead) {
    player.playUntil("v4");
    player.goTo(blueBox);
    player.tap("panel1_mc.bblr.blr");
    // These seventeen presses solve the board while the note is unread. Once dar3 is reached,
    // three presses of one button are enough to set the flag, so the board must have kept its
    // arrangement in between.
    player.tapEach("panel1_mc.bblr.rou.s", {2, 1, 2, 4, 4, 5, 5, 1, 2, 4, 1, 3, 3, 1, 5, 4, 3});
    player.settle();
    EXPECT_FALSE(player.flag("dar5"));
    EXPECT_EQ(player.clip("panel1_mc.bblr.marks").frame(), 1);

    player.playUntil("dar3");
    player.goTo(blueBox);
    EXPECT_EQ(player.clip("panel1_mc.bblr.marks").frame(), 2);
    player.tapEach("panel1_mc.bblr.rou.s", {2, 2, 2});
    player.settle();
    EXPECT_TRUE(player.flag("dar5"));
    EXPECT_FALSE(player.holds(blueNote));
}

TEST_F(Tower, TheBrownBoxWantsItsNoteReadAndItsIconShowsWhatIsLeft) {
    player.playUntil("dar3");
    player.goTo(blueBox);
    player.tap("panel1_mc.bblr.blr");
    // The blue box is solved out of the way first because it yields the handle, the handle opens
    // the drawer at s12, and the drawer holds the brown box.
    sortClover(player);
    player.settle();
    player.tap("panel1_mc.bblr.object3");
    player.play(use("s12", handle, "hitobj8", "use8"));
    player.tap("hdr.hdr1.object5");
    player.play(press(brownBox, "panel2_mc.brow.fd", "kj"));
    sortRings(player);
    player.tapEach("panel2_mc.brow.swap1.s", {1, 9, 2, 4});  // no neighbours, so the board stays sorted
    player.settle();
    EXPECT_FALSE(player.flag("sodabutti"));

    player.playUntil("fdd");
    player.goTo(brownBox);
    // The rings were left sorted above, so after fdd two taps suffice and the note is used up.
    player.tapEach("panel2_mc.brow.swap1.x", {1, 2});
    player.settle();
    EXPECT_FALSE(player.holds(brownNote));
    player.tap("panel2_mc.brow.object6");
    player.closePanel();
    // The icon follows the contents: with object6 taken its pnt part is hidden, while dmd still
    // shows for what remains.
    EXPECT_FALSE(player.room().bar().icon(brownBox).child("pnt").shown());
    EXPECT_TRUE(player.room().bar().icon(brownBox).child("dmd").shown());
}

TEST_F(Tower, TheBrownBoxIsNotPicturedOnceTaken) {
    player.playUntil("v5");
    player.goTo("bg1");
    EXPECT_FALSE(player.clip("broo.hdr7.object5").shown());
}

TEST_F(Tower, AnEmptiedDrawerIsShownSoBesideItsNeighbour) {
    player.playUntil("v8");
    const struct {
        const char* view;
        const char* drawer;
        // The frame for an emptied drawer is not the same everywhere: three of the rows rest on
        // frame 4 and kb.fdr1 on frame 3.
        int emptiedFrame;
    } rows[]{{"s12", "hdr.cpdr", 4}, {"s3", "dra.hdr1", 4}, {"s15", "fdr.cpdr", 4}, {"s21", "kb.fdr1", 3}};
    for (const auto& row : rows) {
        player.goTo(row.view);
        EXPECT_EQ(player.clip(row.drawer).frame(), row.emptiedFrame) << row.drawer;
    }
}

TEST_F(Tower, ThePlateWantsAllFourLettersAndKeepsItsCodeForTheNextVisit) {
    player.playUntil("v10");
    player.goTo("s19");
    player.use(letters, "hitobj4");
    EXPECT_FALSE(player.flag("use4"));

    player.playUntil("use6");
    player.use(letters, "hitobj7");
    // Going back straight after the letters are placed, without settling first, must not lose them
    // or the code on the plate.
    player.back();
    player.settle();
    EXPECT_FALSE(player.holds(letters));
    EXPECT_FALSE(player.flag("darr"));
    player.tap("pnkk.hita14");
    EXPECT_TRUE(player.clip("fullPlate.hita14").shown());
    player.back();
    // The flag waits until the finished plate has been looked at and left; placing the letters
    // alone did not set it.
    EXPECT_TRUE(player.flag("darr"));
}

TEST_F(Tower, ThePlateCannotStopTheEnding) {
    player.playUntil("v14");
    player.goTo("s24");
    player.use(doorKey, "hitobj11");
    EXPECT_FALSE(player.canTap("back_btn"));
    // Using the key has already moved the player to s23. A tap on the plate must not open it
    // there, or the change to the score page would be held up.
    player.tap("pnk1.hita14");
    EXPECT_EQ(view(), "s23");
    player.wait(600ms);
    EXPECT_EQ(game.screen(), "scorepage");
    EXPECT_EQ(game.interstitials(), 7);
}

}  // namespace
}  // namespace doors::walkthroughs
