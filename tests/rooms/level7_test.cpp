/*
 * Checks room 7 by playing its walkthrough to a flag, or around a chosen step, and then working
 * the puzzles by hand. Several tests solve a puzzle before its clue is read and expect it to stay
 * shut, then read the clue and try again. Others follow the light, the grid's cursor and the
 * copies of a clip that different views show.
 */
#include "rooms/level7/level7.h"

#include "tests/rooms/room_test.h"
#include "tests/walkthroughs/level7.h"

namespace doors::walkthroughs {
namespace {

using namespace rooms::level7;

class Attic : public RoomTest<7> {
protected:
    /// Plays the walkthrough up to the flag, but never presses that cover.
    void playWithout(const std::string& cover, const std::string& flag) {
        // A step is skipped if its caption ends with the cover's name, and it is not made up for
        // later. The flag is looked at before each step, so play stops as soon as it is set. If
        // the steps run out first, the method returns without complaint.
        for (const Step& step : player.walkthrough().steps) {
            if (player.flag(flag)) return;
            if (!step.caption.ends_with(cover)) player.play(step);
        }
    }

    void unfold(Item clue, const std::string& cover) {
        player.goTo(clue);
        player.tap(cover);
        player.closePanel();
    }

    int marks() const {
        int count = 0;
        // The inner clip s is on frame 1 when unmarked and on frame 2 when marked, so frame minus
        // one adds 1 for each marked tile. Three marks give 3 and a full ring gives 12.
        for (int tile = 1; tile <= 12; ++tile) count += player.clip(numbered("grn.puzglow.s", tile) + ".s").frame() - 1;
        return count;
    }
};

TEST_F(Attic, TheLightRunsBackwardsAndAMissClearsTheMarks) {
    player.playUntil("use7");
    catchLights(player, 3);
    EXPECT_EQ(marks(), 3);
    player.wait(1s);
    EXPECT_TRUE(player.clip("grn.puzglow.s2").glow());
    EXPECT_FALSE(player.clip("grn.puzglow.s3").glow());
    // The outer clip keeps its own number as its frame. Marks show only on the clip inside it.
    for (int tile = 1; tile <= 12; ++tile) EXPECT_EQ(player.clip(numbered("grn.puzglow.s", tile)).frame(), tile);
    player.tap("grn.puzglow.r1");
    EXPECT_EQ(marks(), 0);
}

TEST_F(Attic, TheCabinetStaysShutUntilTheNoteIsRead) {
    playWithout("obj11.cp", "use7");
    catchLights(player, 12);
    player.settle();
    EXPECT_EQ(marks(), 12);
    EXPECT_FALSE(player.flag("open1"));

    unfold(note, "panel11.obj11.cp");
    // Reading the note does not open a ring that is already full. A miss clears the twelve marks
    // so that they can be caught again.
    player.tap("grn.puzglow.r1");
    EXPECT_EQ(marks(), 0);
    catchLights(player, 12);
    player.wait(200ms);
    EXPECT_TRUE(player.canTap("grn.thing3"));
    EXPECT_FALSE(player.holds(note));
    EXPECT_EQ(game.interstitials(), 1);
}

TEST_F(Attic, TheGridsCursorStopsAtTheStartAndWrapsAtTheEnd) {
    player.playUntil("gap4");
    player.goTo("zoom16");
    // Keys 1 and 3 move the cursor one tile back and on, keys 2 and 4 four tiles back and on. From
    // 4, key 2 would reach 0, so the cursor stays. From 16, key 3 wraps to 1, and from 14, key 4
    // reaches 18, which wraps to 2.
    const std::pair<int, int> keysAndTiles[]{{1, 1}, {2, 1}, {4, 5}, {1, 4},  {2, 4},  {4, 8},  {4, 12}, {4, 16},
                                             {3, 1}, {3, 2}, {4, 6}, {4, 10}, {4, 14}, {2, 10}, {4, 14}, {4, 2}};
    for (const auto& [key, tile] : keysAndTiles) {
        player.tap(numbered("clrpuz6.k", key));
        EXPECT_TRUE(player.clip(numbered("clrpuz6.s", tile)).glow()) << "key " << key << " to tile " << tile;
    }
}

TEST_F(Attic, TheSwapKeyAndTheCursorShowWhetherTheCursorCarries) {
    player.playUntil("gap4");
    player.goTo("zoom16");
    // Each press of k5 switches the carry, and the odd number of presses leaves it on for the move
    // below.
    for (const int look : {2, 1, 2}) {
        player.tap("clrpuz6.k5");
        EXPECT_EQ(player.clip("clrpuz6.k5").frame(), look);
        EXPECT_EQ(player.clip("clrpuz6.cursor").frame(), look);
    }
    player.tap("clrpuz6.k3");
    EXPECT_EQ(player.clip("clrpuz6.cursor").frame(), 2) << "the carry goes on along the move";
}

TEST_F(Attic, TheGridWantsTheLeafletReadAndThenACarryMove) {
    playWithout("obj13.mj", "gap4");
    player.goTo("zoom16");
    sortColours(player);
    player.settle();
    unfold(leaflet, "panel13.obj13.mj");
    // With the colours sorted and the leaflet read, a move that carries nothing must still not
    // open the grid. Key 5 followed by key 3 makes the carrying move that does.
    player.tap("clrpuz6.k1");
    player.settle();
    EXPECT_EQ(view(), "zoom16");

    player.tapEach("clrpuz6.k", {5, 3});
    player.wait(300ms);
    EXPECT_EQ(view(), "zoom15");
    EXPECT_TRUE(player.flag("gap5"));
    EXPECT_FALSE(player.holds(leaflet));
    // Back leads from zoom15 straight to the room, not to the solved grid in zoom16.
    player.back();
    EXPECT_EQ(view(), "bg1");
}

TEST_F(Attic, TheBoxesStayShutUntilTheirCodesHaveBeenShown) {
    player.goTo("zoom18");
    player.turnDials("n4pz.s", {8, 5, 9, 3});
    player.settle();
    EXPECT_FALSE(player.flag("open4"));
    player.goTo("zoom22");
    player.turnDials("s5pz.s", {4, 3, 2, 1});
    player.settle();
    EXPECT_FALSE(player.flag("open5"));
}

TEST_F(Attic, ClosingTheRemoteControlDoesNotReplayItsBatteries) {
    player.playUntil("gap3");
    player.tap("panel7.close7");
    // The panel's clip and the icon in the bar must both rest on frame 5 once the panel is closed.
    EXPECT_EQ(player.clip("panel7.obj7").frame(), 5);
    EXPECT_EQ(player.room().bar().icon(deadRemote).frame(), 5);
    EXPECT_FALSE(player.clip("stop_mc").visible());
    EXPECT_TRUE(player.holds(deadRemote));
}

TEST_F(Attic, TheSwitchBoxsCopiesShowTheBoardsBlankBacksNotAShuffleOfTheirOwn) {
    player.playUntil("use2");
    for (const char* view : {"bg1", "zoom8", "zoom23", "zoom24"}) {
        player.goTo(view);
        // Frame 10 is the blank back. One of frames 1 to 9 here would give away an order that the
        // board itself does not have.
        for (int tile = 1; tile <= 9; ++tile) EXPECT_EQ(player.clip(numbered("sw.swap2.s", tile)).frame(), 10) << view;
    }
}

TEST_F(Attic, TheLampCannotBeLeftWhileItsBulbGoesIn) {
    player.playUntil("th9");
    player.goTo("zoom2");
    player.use(bulb, "hitstobj6");
    // Checked without waiting after use(), since the way back is barred while the bulb is going
    // in.
    EXPECT_FALSE(player.canTap("back_btn"));
}

}  // namespace
}  // namespace doors::walkthroughs
