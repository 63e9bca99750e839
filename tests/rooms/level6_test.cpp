/*
 * Plays room 6 headless and checks what its puzzles refuse, accept and show. Most tests let
 * playUntil run the walkthrough up to a flag and then leave it, trying a wrong order of steps, a
 * missed drag or an early exit. The results are read back from flags, the current view, the icons
 * in the bar and the frames of clips. Clip paths belong to the view that is showing, so a test
 * goes to a view before it reads or taps there.
 */
#include "rooms/level6/level6.h"

#include "tests/rooms/room_test.h"

namespace doors::walkthroughs {
namespace {

using namespace rooms::level6;

class Office : public RoomTest<6> {
protected:
    // Both ends count: frames("puzzlev3.puz.r", 3, 5) returns the frames of r3, r4 and r5, in that
    // order. The result is empty if last is below first.
    std::vector<int> frames(const std::string& prefix, int first, int last) const {
        std::vector<int> shown;
        for (int tile = first; tile <= last; ++tile) shown.push_back(player.clip(numbered(prefix, tile)).frame());
        return shown;
    }
    bool iconShows(int item) const { return player.room().bar().icon(item).visible(); }
    // The parentheses matter: std::vector(8, 1) is eight ones, one for each tile, while braces
    // would make a list of the two numbers 8 and 1.
    void turnTilesUpright() { player.turnDials("pzframe.f", std::vector(8, 1)); }
    void sortSky() { player.swapTiles("pzframe.z", {2, 3, 1}); }
};

TEST_F(Office, NoPuzzleOpensBeforeItsClueHasBeenSeen) {
    player.goTo("z2");
    // Both halves of the picture are put right here, so only the clue that was not seen can keep
    // a3 unset.
    sortSky();
    turnTilesUpright();
    player.settle();
    EXPECT_FALSE(player.flag("a3"));

    struct Lock {
        const char* view;
        const char* dials;
        std::vector<int> answer;
    };
    // Each lock is given its answer straight away. Standing in the lock's own view after settle()
    // is the sign that it was refused.
    for (const Lock& lock : {Lock{"z22", "puzzlev2.c", {2, 4, 3}}, Lock{"z12", "puzzlev4.f", {2, 4, 5, 3}},
                             Lock{"z17", "puzzlev5.n", {1, 8, 3, 1}}}) {
        player.goTo(lock.view);
        player.turnDials(lock.dials, lock.answer);
        player.settle();
        EXPECT_EQ(view(), lock.view);
    }
    // A refused answer must not ask for an interstitial either.
    EXPECT_EQ(game.interstitials(), 0);
}

// The close-up deals the tiles afresh at every visit, so the main view's copy shows none that could differ.
TEST_F(Office, TheMainViewShowsNoOrderOfThePicturesTiles) {
    // One visit could pass by luck, since the tiles are dealt anew, so the check is repeated over
    // six.
    for (int visit = 0; visit < 6; ++visit) {
        EXPECT_EQ(player.room().clip().find("pzframe1.f1"), nullptr);
        EXPECT_EQ(player.room().clip().find("pzframe1.f9"), nullptr);
        player.goTo("z2");
        // Frame 1 on all eight tiles is the solved state, and a deal must not hand it out ready
        // made.
        EXPECT_NE(frames("pzframe.f", 1, 8), std::vector(8, 1));
        player.goTo("bg1");
    }
}

TEST_F(Office, ThePictureAsksForAnInterstitialOnlyWhenTheSkyComesLast) {
    player.playUntil("a3");
    EXPECT_EQ(game.interstitials(), 0);

    // A second game gives an unsolved picture and an interstitial count that starts at zero.
    HeadlessGame otherGame;
    Player other(otherGame, 6);
    other.playUntil("a2");
    // Deal again until the first sky tile is not on frame 2. The answer is {2, 3, 1}, so the sky
    // is then surely out of order. Otherwise turning the dials could complete the picture, and the
    // check that a3 is still unset would fail.
    do {
        other.goTo("bg1");
        other.goTo("z2");
    } while (other.clip("pzframe.z1").frame() == 2);
    other.turnDials("pzframe.f", std::vector(8, 1));
    other.settle();
    EXPECT_FALSE(other.flag("a3"));
    other.swapTiles("pzframe.z", {2, 3, 1});
    other.settle();
    EXPECT_EQ(other.room().view(), "bg1");
    EXPECT_FALSE(other.holds(sketch));
    EXPECT_EQ(otherGame.interstitials(), 1);
}

TEST_F(Office, ASkyThatWasRightOnceDoesNotSolveThePicture) {
    player.playUntil("temp2");
    player.goTo("z2");
    sortSky();
    // One tile is turned while the sky is right, the moment at which a room that remembers a right
    // sky would note it. The two taps that follow swap the first two sky tiles, so {2, 3, 1}
    // becomes {3, 2, 1}.
    player.tap("pzframe.f1");
    player.tapEach("pzframe.z", {1, 2});
    player.goTo(sketch);
    player.tap("panel2.note.paper_hit");
    player.closePanel();
    // Now the note is read and the tiles are upright, but the sky is wrong. The picture must judge
    // the sky as it stands, and sorting it again is what sets a3.
    turnTilesUpright();
    player.settle();
    EXPECT_FALSE(player.flag("a3"));
    sortSky();
    player.settle();
    EXPECT_TRUE(player.flag("a3"));
}

TEST_F(Office, TheClockFaceComesBackFromEveryDragThatMissesTheClock) {
    player.playUntil("temp3");
    player.select(clockFace);  // in a close-up
    EXPECT_TRUE(iconShows(clockFace));

    player.goTo("bg1");
    const Point icon = player.findIcon(clockFace);
    // Taken while bg1 shows the clock, because the point is used again below after the room has
    // moved to another view.
    const Point clock = player.clip("clock").toStage({});
    // Three ways to miss: a drop on the icon itself, a drop elsewhere in the room, and a path that
    // passes a point with negative y before it ends on the clock. The last one shows that leaving
    // the stage ends the drag, even if the finger comes back to the right place.
    const std::vector<std::vector<Point>> misses{{icon}, {icon, {950, 350}}, {icon, {600, -60}, clock}};
    for (const std::vector<Point>& path : misses) {
        player.drag(path);
        EXPECT_EQ(view(), "bg1");
        EXPECT_TRUE(iconShows(clockFace));
        EXPECT_FALSE(player.clip("drag1").visible());
    }

    game.stage().pointerDown(icon);
    EXPECT_FALSE(iconShows(clockFace));
    // The view changes under a drag in progress. Lifting the finger where the clock used to be
    // must return the icon and must not set a5.
    player.room().clip().gotoAndStop("z1");
    game.stage().pointerUp(clock);
    EXPECT_TRUE(iconShows(clockFace));
    EXPECT_FALSE(player.flag("a5"));
}

TEST_F(Office, AWrongKeyShowsTheOrderAgainAndBackReturnsTheBook) {
    player.playUntil("temp15");
    player.goTo("z8");
    EXPECT_FALSE(iconShows(codeBook));
    player.tap("puzzlev3.puz.r1");
    // Sixteen steps of 1500 ms, 24 seconds in all, let the order be shown to its end before keys
    // are pressed.
    player.wait(16 * 1500ms);
    player.tapEach("puzzlev3.puz.r", {3, 5, 9});
    EXPECT_FALSE(player.canTap("puzzlev3.puz.r8"));
    player.wait(1500ms);
    // One step after the wrong key, r3 stands on frame 3 while r4 and r5 are on frame 1: the
    // showing has begun again with key 3.
    EXPECT_EQ(frames("puzzlev3.puz.r", 3, 5), (std::vector{3, 1, 1}));

    player.back();
    EXPECT_TRUE(iconShows(codeBook));
    player.playUntil("a7");
    EXPECT_EQ(player.room().panels().examined(), codeBook);
    EXPECT_FALSE(player.canTap("panel6.book_hit"));
}

TEST_F(Office, ThePhotosOpenOnlyAllFourAndCountOnlyOnceFlippedThrough) {
    player.playUntil("t3");
    player.closePanel();
    player.select(photos);
    EXPECT_EQ(player.room().panels().examined(), 0);
    EXPECT_TRUE(player.holds(packet));

    player.playUntil("b3");
    player.tap("panel8.photos.trhit2");
    // Four seconds are too short for the photos to count. The flag comes only once settle() has
    // let them run on.
    player.wait(4s);
    EXPECT_FALSE(player.flag("a9"));
    player.settle();
    EXPECT_TRUE(player.flag("a9"));
    player.tap("panel8.photos.trhit1");
    player.wait(1s);
    EXPECT_LT(player.clip("panel8.photos").frame(), 113);
}

TEST_F(Office, TheSignCanBeSeenAgainUntilItsLockIsOpen) {
    player.playUntil("a13");
    EXPECT_FALSE(iconShows(binoculars));
    // The sign is left with its lock still shut, and the walkthrough must be able to go on from
    // z15 to a12, after which the binoculars are gone.
    player.back();
    player.goTo("z15");
    player.playUntil("a12");
    EXPECT_FALSE(player.holds(binoculars));
}

TEST_F(Office, ThePicturesMedallionShowsTheNoteFoldedReadAndSpent) {
    // Returns the medallion's frame in the main view, then in the close-up. Each is read in its
    // own view, as pzframe1 belongs to bg1 and pzframe to z2.
    const auto medallions = [this] {
        player.goTo("bg1");
        const int far = player.clip("pzframe1.badge").frame();
        player.goTo("z2");
        return std::vector{far, player.clip("pzframe.badge").frame()};
    };
    player.playUntil("temp2");
    EXPECT_EQ(medallions(), (std::vector{1, 1}));
    player.playUntil("a2");
    EXPECT_EQ(medallions(), (std::vector{2, 2}));
    player.playUntil("a3");
    EXPECT_EQ(medallions(), (std::vector{3, 3}));
}

TEST_F(Office, EveryViewThatShowsAThingShowsItAsItIs) {
    struct Copy {
        const char* view;
        const char* path;
    };
    // One flag changes a thing that several views draw, sometimes under another path:
    // bdraw.drawmmc1 in bg1 is drawmmc1 in z3 and z11. Frame 2 is expected of every copy listed.
    const std::vector<std::pair<const char*, std::vector<Copy>>> changes{
        {"b1", {{"bg1", "draw1_mc1"}, {"z21", "draw1_mc1"}}},
        {"a11", {{"bg1", "bdraw.drawmmc1"}, {"z3", "drawmmc1"}, {"z11", "drawmmc1"}}},
        {"b4", {{"bg1", "window_mc.window_mc1"}, {"z19", "window_mc.window_mc1"}, {"z21", "window_mc.window_mc1"}}},
    };
    for (const auto& [flag, copies] : changes) {
        player.playUntil(flag);
        for (const Copy& copy : copies) {
            player.goTo(copy.view);
            EXPECT_EQ(player.clip(copy.path).frame(), 2) << copy.view << " " << copy.path;
        }
    }
}

TEST_F(Office, OnlyTheReaderBesideTheDoorLeadsToIt) {
    player.goTo("z21");
    // The places are given in the door's own coordinates and turned into stage points at each tap.
    const auto onDoor = [this](Point place) { return player.clip("door_mc1").toStage(place); };
    for (const Point place : {Point{950, 360}, Point{1000, 340}, Point{950, 250}}) {  // letter slot, knob, poster
        player.tapAt(onDoor(place));
        EXPECT_EQ(view(), "z21");
    }
    player.tapAt(onDoor({1047, 349}));
    EXPECT_EQ(view(), "z20");
}

TEST_F(Office, TheReaderHoldsThePlayerUntilTheScoreScreen) {
    player.playUntil("temp18");
    player.goTo("z20");
    const int interstitials = game.interstitials();
    player.use(liftedPrint, "hhit8");
    EXPECT_TRUE(bar().empty());
    EXPECT_FALSE(player.canTap("back_btn"));
    // One millisecond short of 3500: the room has gone back to z21 but lets the player do nothing.
    // The last millisecond brings the score screen and exactly one more interstitial.
    player.wait(3499ms);
    EXPECT_EQ(view(), "z21");
    EXPECT_FALSE(player.canTap("back_btn") || player.canTap("door_hit1"));
    player.wait(1ms);
    EXPECT_EQ(game.screen(), "escapepage");
    EXPECT_EQ(game.interstitials(), interstitials + 1);
}

}  // namespace
}  // namespace doors::walkthroughs
