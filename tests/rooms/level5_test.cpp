/*
 * Tests a hotel room whose puzzles remember partial progress: colours pressed in order, balls
 * dropped into a turning wheel, a pen rubbed over paper, tiles and screws. The fixture adds
 * helpers that rub the pen and list the filled pockets, so the tests can compare the state before
 * and after an interruption. Answers are tried before their clue, strokes are ended in different
 * ways and views are left while things still move, and the progress made has to survive where the
 * room keeps it.
 */
#include "rooms/level5/level5.h"

#include "tests/rooms/room_test.h"

namespace doors::walkthroughs {
namespace {

using namespace rooms::level5;

// Gives the tests short access to the sheet and its pen, which are looked up again at each call,
// and helpers for the two puzzles that take many moves.
class HotelRoom : public RoomTest<5> {
protected:
    Clip& sheet() const { return player.clip("panel10_mc.whitepaper"); }
    Clip& pen() const { return sheet().child("pen"); }

    /// Puts a finger on the pen, moves it that often, and lifts it.
    void rub(int moves) {
        // The pen's own origin, converted to stage coordinates, is where the finger goes down.
        std::vector<Point> path{pen().toStage({})};
        // Each point is measured from the start and not from the point before, so the pen shakes
        // from side to side and does not drift. For three moves the offsets are (-9, -5), (9, -5)
        // and (-9, -5).
        for (int move = 0; move < moves; ++move) path.push_back(path.front() + Point{move % 2 ? 9.0 : -9.0, -5});
        player.drag(path);
    }

    /// The numbers of the wheel's pockets that show a ball.
    std::string filledPockets() const {
        std::string filled;
        for (int pocket = 1; pocket <= 8; ++pocket) {
            // Frame 2 is a pocket with a ball. The digits come out in pocket order whatever the
            // order of filling, so 7 followed by 5 reads as 57.
            if (player.clip(numbered("roundframe.round.p", pocket)).frame() == 2) filled += std::to_string(pocket);
        }
        return filled;
    }
};

TEST_F(HotelRoom, TheBagWantsTheSoleSeenAndStartsOverAtAWrongColour) {
    player.goTo("s4");
    player.tapEach("colorpuz.s", {1, 2, 3, 4});
    EXPECT_EQ(view(), "s4");

    player.playUntil("ph2");
    player.goTo("s4");
    // The 4 in third place is wrong. If it were just ignored, the 3 and 4 after it would complete
    // 1, 2, 3, 4 and open the bag.
    player.tapEach("colorpuz.s", {1, 2, 4, 3, 4});
    EXPECT_EQ(view(), "s4");
    player.tapEach("colorpuz.s", {1, 2, 3, 4});
    EXPECT_EQ(view(), "s3");
    EXPECT_FALSE(player.holds(slipper));

    player.goTo("bg1");
    player.tap("bluebag.object7");
    EXPECT_TRUE(player.holds(washBag));
}

TEST_F(HotelRoom, TheDrawerStaysShutUntilTheNoteIsUnfolded) {
    player.playUntil("n11");
    player.goTo("s23");
    player.turnDials("puzzlee1.z", {6, 8, 9, 7});
    player.settle();
    EXPECT_FALSE(player.flag("opennumber"));
}

TEST_F(HotelRoom, TheSlotTakesOneBallAndOnlyOnceAllAreGathered) {
    player.playUntil("k22");
    player.goTo("s7");
    const Clip& icon = player.room().bar().icon(stringOfBalls);
    EXPECT_FALSE(icon.child("object22").visible());
    EXPECT_TRUE(icon.child("object23").visible());
    player.tap("photoframe.photoframe1");
    player.goTo("s8");
    player.use(balls, "hitobj9");
    EXPECT_FALSE(player.flag("myvar"));

    player.playUntil("ggvarr");
    player.goTo("s8");
    player.use(balls, "hitobj9");
    // The slot is still occupied by the first ball, so the second use takes nothing and the count
    // stays at 7.
    player.use(balls, "hitobj9");
    EXPECT_EQ(player.room().bar().icon(balls).child("ball_txt").text(), "7");
}

TEST_F(HotelRoom, AButtonFillsTheChannelThatFacesItAndTheWheelKeepsItsBalls) {
    player.playUntil("ph13");
    player.goTo("s8");
    player.use(balls, "hitobj9");
    // The pockets fill in the order 7, 5, 3, 1, so the first digit of each string is the one that
    // has just been added.
    for (const char* filled : {"7", "57", "357", "1357"}) {
        const std::string before = filledPockets();
        player.tap("roundframe.round");
        player.wait(200ms);
        player.tap("roundframe.round");
        // The wheel has been stopped by the second tap but has not settled, so the button must not
        // drop the ball yet.
        player.tap("roundframe.bt1");
        EXPECT_EQ(filledPockets(), before);
        player.settle();
        player.tap("roundframe.bt1");
        EXPECT_EQ(filledPockets(), filled);
        // The pocket just filled has to lie on the left, where the first button's channel meets
        // the wheel.
        EXPECT_LT(player.clip(std::string("roundframe.round.p") + filled[0]).toStage({}).x, 450);
        player.use(balls, "hitobj9");
    }
    player.tap("roundframe.bt2");
    player.enterAfresh();
    // The second button has moved a ball from pocket 5 to pocket 6, turning 1357 into 1367, and
    // that survives entering afresh.
    EXPECT_EQ(filledPockets(), "1367");
    EXPECT_EQ(player.clip("roundframe.s1").frame(), 2);
}

TEST_F(HotelRoom, AStrokeEndsOutsideThePaperOrAtTheCloseAndItsMovesAreKept) {
    player.playUntil("use8");
    const Point rest = pen().position();
    rub(10);
    EXPECT_EQ(sheet().frame(), 2);
    // Lifting the finger does not end the stroke. The pen cannot be picked up again until a tap
    // outside the paper puts it back at rest.
    EXPECT_FALSE(player.canTap("panel10_mc.whitepaper.pen"));
    player.tapAt({5, 360});
    EXPECT_EQ(sheet().frame(), 6);
    EXPECT_EQ(pen().position(), rest);

    rub(84);
    player.room().panels().close();  // a finger on its way to the button would end the stroke first
    EXPECT_EQ(pen().position(), rest);
    EXPECT_EQ(player.room().bar().icon(paper).frame(), 20);
    EXPECT_FALSE(player.flag("ph24"));
    player.goTo(paper);
    // The moves add up across strokes and across closing the panel: 10, 84 and this one make 95,
    // and the flag that was still unset at 94 is now set.
    rub(1);
    EXPECT_TRUE(player.flag("ph24"));
    EXPECT_EQ(sheet().child("design").frame(), 6);
}

TEST_F(HotelRoom, TheTilesWaitForTheRubbingAndOpenEvenAtAPressOnTheMiddleOne) {
    player.playUntil("use8");
    player.goTo("s10");
    for (const int tile : {1, 3, 2, 3, 4, 5}) {
        player.tap(numbered("clickpuz.s", tile));
        // A tile in motion blocks the others, so each press needs the 300 ms wait before the next
        // one can count.
        EXPECT_FALSE(player.canTap("clickpuz.s1"));
        player.wait(300ms);
    }
    EXPECT_FALSE(player.flag("openclick"));

    player.playUntil("ph24");
    player.closePanel();
    // The tiles were left in their solved arrangement, so after the rubbing one press is enough,
    // even on s1, which is the middle tile.
    player.tap("clickpuz.s1");
    player.settle();
    EXPECT_EQ(view(), "s9");
    EXPECT_TRUE(player.canTap("s1.object10"));
    EXPECT_FALSE(player.holds(paper));
}

TEST_F(HotelRoom, LeavingRightAfterTheLastScrewStillLoosensTheCover) {
    player.playUntil("use6");
    player.use(screwdriver, "conditioner.conditioner1.scrow4.hitobj7");
    EXPECT_FALSE(player.holds(screwdriver));
    // The player leaves partway through what follows the last screw, and the cover must still come
    // loose with the view closed.
    player.wait(1600ms);
    player.back();
    player.tap("hit8");
    player.settle();
    EXPECT_EQ(view(), "bg1");
    EXPECT_TRUE(player.canTap("conditioner.escapewa"));
}

}  // namespace
}  // namespace doors::walkthroughs
