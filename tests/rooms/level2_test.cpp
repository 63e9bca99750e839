/*
 * Covers a room whose locks share one habit: an answer given before its clue is refused, but what
 * was typed may stay on the display. The tests use that to tell a refused entry from an accepted
 * one, whose display changes to a word such as Enter or Key. They also follow the power through
 * the switches, the lights and the two coloured keys, and the last test walks the entire game step
 * by step to see that nested parts cannot be pressed from the walls.
 */
#include "rooms/level2/level2.h"

#include "tests/rooms/room_test.h"

namespace doors::walkthroughs {
namespace {

using namespace rooms::level2;

// Adds two helpers to the room fixture: one takes the steps of a chosen view out of their order,
// the other reads the number display.
class TerracedHouse : public RoomTest<2> {
protected:
    /// Plays the walkthrough's steps in that view, ahead of their turn.
    void playAhead(const std::string& label) {
        for (const Step& step : player.walkthrough().steps) {
            // Steps already done are skipped, so a view can be played ahead even when part of it
            // lies behind the player.
            if (step.place.view == label && !step.done(player.room())) player.play(step);
        }
    }

    // The clip is looked up in the view that is open at the time, which lets the safe and the door
    // use the same helper.
    const std::string& display() const { return player.clip("num_text").text(); }
};

// These are the numbers of the buttons to press, in order, and not amounts to turn: pv1 once, then
// pv5 three times and pv3 three times.
const std::vector<int> dialTurns{1, 5, 5, 5, 3, 3, 3};
const std::vector<int> safeCode{3, 9, 1, 7};
const std::vector<int> doorCode{3, 5, 8, 1, 4, 6};

TEST_F(TerracedHouse, TheSafeWantsTheCupHotAndRemembersItsCode) {
    player.goTo("s5");
    player.tap("berow1.berow2.berow1");
    player.goTo("s7");
    player.tapEach("n", safeCode);
    player.tap("enter_btn");
    player.tapEach("n", {1, 2});
    // The refused 3917 stays on the display and takes one more digit. It is then full at five, so
    // the 2 is dropped.
    EXPECT_EQ(display(), "39171");

    player.playUntil("ph6");
    player.goTo("s7");
    player.tapEach("n", safeCode);
    // With the clue known, the fourth digit alone changes the display to Enter. That state
    // outlives entering afresh, after which the enter button works at once.
    EXPECT_EQ(display(), "Enter");
    player.enterAfresh();
    player.tap("enter_btn");
    EXPECT_EQ(view(), "s5");
    EXPECT_FALSE(player.holds(cup));
    EXPECT_EQ(game.interstitials(), 1);
}

TEST_F(TerracedHouse, TheDialWantsTheSnapshotExaminedAndUsesUpNothingElse) {
    player.playUntil("n14");
    player.goTo("s4");
    player.tapEach("pv", dialTurns);
    player.settle();
    EXPECT_EQ(view(), "s4");

    player.playUntil("h14");
    player.goTo("s4");
    player.enterAfresh();
    player.tapEach("pv", dialTurns);  // every one of their delayed tests would find the answer
    player.settle();
    EXPECT_EQ(view(), "s3");
    // Several delayed tests see the right answer, so the solution could run more than once; the
    // water bottle and the book must survive that.
    EXPECT_EQ(bar(), (std::vector<int>{waterBottle, book}));
}

TEST_F(TerracedHouse, WithoutPowerTheRedKeyTurnsOnlyBesideTheKeypad) {
    player.playUntil("n13");
    player.goTo("s19");
    player.use(redKey, "finaldr.hitlc1");
    player.settle();
    EXPECT_TRUE(player.holds(redKey));

    player.goTo("s20");
    EXPECT_TRUE(player.clip("text1").shown());
    // The same key on the same clip did nothing at s19. Without power it turns only here, where
    // text1 is showing.
    player.use(redKey, "finaldr.hitlc1");
    player.settle();
    EXPECT_TRUE(player.flag("ph31"));
}

TEST_F(TerracedHouse, TheSwitchesAnnounceThePowerAndStayLit) {
    player.playUntil("ph30");
    const Box scene{0, 0, 1130, 720};
    // The text is parked outside the scene before the power comes on, so its box is compared with
    // the scene instead of asking whether it is shown.
    EXPECT_FALSE(player.clip("box1.jam.text2").box().overlaps(scene));
    player.tapEach("box1.jam.b", {3, 1});
    player.wait(200ms);
    EXPECT_TRUE(player.clip("box1.jam.text2").box().overlaps(scene));
    player.wait(3000ms);
    EXPECT_FALSE(player.clip("box1.jam.text2").shown());

    player.enterAfresh();
    EXPECT_EQ(player.clip("box1.jam.l2").frame(), 2);
    EXPECT_FALSE(player.canTap("box1.jam.b1"));
    player.goTo("s20");
    EXPECT_EQ(player.clip("finaldr.red").frame(), 2);
    EXPECT_FALSE(player.clip("text1").shown());
}

TEST_F(TerracedHouse, TheKeypadCannotBeReachedWhileTheRedKeyTurns) {
    player.playUntil("lav");
    player.goTo("s19");
    player.use(redKey, "finaldr.hitlc1");
    // The tap comes before the key has finished turning and must be ignored, leaving the player at
    // s19 while the lock completes.
    player.tap("hits19");
    player.settle();
    EXPECT_EQ(view(), "s19");
    EXPECT_TRUE(player.flag("ph31"));
}

TEST_F(TerracedHouse, TheDoorWantsBothHalvesOfItsCodeBeforeTheGreenKey) {
    player.playUntil("ph35");
    for (const char* label : {"s14", "s13", "s15"}) playAhead(label);
    player.goTo("s20");
    player.tapEach("n", doorCode);
    player.tap("enter_btn");
    // The digits staying on show, instead of giving way to Enter, are the sign that half of the
    // code's clues is still lacking.
    EXPECT_EQ(display(), "358146");
    player.use(greenKey, "finaldr.kyh");
    EXPECT_TRUE(player.holds(greenKey));

    player.playUntil("ph36");
    EXPECT_EQ(bar(), std::vector<int>{greenKey});
    EXPECT_EQ(player.clip("finaldr.red").frame(), 1);
    player.enterAfresh();
    EXPECT_EQ(display(), "Key");
    EXPECT_EQ(player.clip("finaldr.green").frame(), 2);
    EXPECT_FALSE(player.canTap("n1"));
}

TEST_F(TerracedHouse, ADoorCodeTypedBeforeTheBookIsOpenedMustBeClearedAndTypedAgain) {
    player.playUntil("ph35");
    player.goTo("s20");
    player.tapEach("n", doorCode);
    player.play(press(book, "panel2_mc.book1", "ph22"));
    player.closePanel();
    // Opening the book in its panel must not have moved the player, because the entry under test
    // lasts only while this view is open.
    ASSERT_EQ(view(), "s20");
    // The display is full at six digits, so this key adds nothing, and it does not bring on a new
    // test of the old entry either.
    player.tap("n1");
    EXPECT_EQ(display(), "358146");
    EXPECT_FALSE(player.flag("ph40"));
    player.tap("clear_mc");
    player.tapEach("n", doorCode);
    EXPECT_EQ(display(), "Enter");
}

TEST_F(TerracedHouse, TheHallRestsWithThePencilInTheCatch) {
    player.playUntil("ph26");
    player.goTo("pg2");
    EXPECT_EQ(player.clip("tablema.table2.table3").frame(), 3);
    EXPECT_FALSE(player.clip("back_btn").shown());
}

TEST_F(TerracedHouse, HotspotsCoverEveryPartOnTheWalls) {
    // The check is repeated on both walls before each remaining step, so it sees the parts in
    // every state the walkthrough passes through. The loop ends when nextStep returns null.
    while (const Step* step = player.nextStep()) {
        for (const char* wall : {"pg1", "pg2"}) {
            player.goTo(wall);
            for (const Clip* part : pressableClips(player.room().clip())) {
                // Cuts off the room's own path and the dot after it, leaving a name that the
                // player can look up. Names without a dot are direct children, the hotspots among
                // them, and are skipped along with the inventory.
                const std::string path = part->path().substr(player.room().clip().path().size() + 1);
                if (path.find('.') == std::string::npos || path.starts_with("inventory")) continue;
                EXPECT_FALSE(player.canTap(path)) << path << " before " << step->caption;
            }
        }
        player.play(*step);
    }
}

}  // namespace
}  // namespace doors::walkthroughs
