/*
 * Plays level 7 from a table of routes and steps, with two puzzles solved by reading the room as
 * they go. One waits for the right tile to glow before each press, the other steers a cursor and
 * carries tiles to their places. Both helpers expect a puzzle at its start, so the table wraps
 * them in functions that enter the close-up afresh first.
 */
#include "tests/walkthroughs/level7.h"

#include "rooms/level7/level7.h"

namespace doors::walkthroughs {

using namespace rooms::level7;

// The glow is looked at before each wait, so a tile that is lit already costs no time. After
// twelve waits of one second the button is pressed in any case, which keeps the loop finite.
void catchLights(Player& player, int last) {
    for (int tile = 1; tile <= last; ++tile) {
        const Clip& wanted = player.clip(numbered("grn.puzglow.s", tile));
        for (int seconds = 0; seconds < 12 && !wanted.glow(); ++seconds) player.wait(1s);
        player.tap("grn.puzglow.r1");
    }
}

// Fills the places from 1 upwards. For place 3 with the wanted colour on tile 6, the cursor goes
// from 2 to 6, k5 picks the tile up, three taps on k1 bring it to 3, and k5 puts it down.
void sortColours(Player& player) {
    const auto colourOf = [&](int tile) { return player.clip(numbered("clrpuz6.s", tile)).frame(); };
    // A count kept here and never read back from the room, so it is right only if the room's
    // cursor starts on tile 1 as well.
    int cursor = 1;
    const auto walkTo = [&](int tile) {
        for (; cursor < tile; ++cursor) player.tap("clrpuz6.k3");
        for (; cursor > tile; --cursor) player.tap("clrpuz6.k1");
    };
    int place = 1;
    for (const int colour : {2, 2, 2, 2, 1, 1, 1, 1, 3, 3, 3, 3}) {
        // Places before this one are filled and must stay untouched. The search has no end of its
        // own: it relies on four tiles of each colour among the twelve.
        int source = place;
        while (colourOf(source) != colour) ++source;
        walkTo(source);
        player.tap("clrpuz6.k5");
        walkTo(place++);
        player.tap("clrpuz6.k5");
    }
}

// Tile n of the swap puzzle must show frame n. The taps for zoom16 start from zoom15, where the
// step that sets gap4 comes first.
Walkthrough level7() {
    const auto playLights = [](Player& player) {
        player.enterAfresh();
        catchLights(player, 12);
    };
    const auto playGrid = [](Player& player) {
        player.enterAfresh();
        sortColours(player);
    };
    return {
        .level = 7,
        .routes = {{"zoom16", "zoom15", "tv.tt"},
                   {"zoom18", "zoom17", "ccc"},
                   {"zoom22", "zoom21", "ccc1"},
                   {"zoom24", "zoom23", "vvv"}},
        .steps =
            {
                take("zoom2", "thing1"),
                take("zoom2", "thing11"),
                take("zoom13", "thing7"),
                press(note, "panel11.obj11.cp", "gap7"),
                use("zoom4", knife, "hitstobj1", "use1"),
                take("zoom4", "bed.thing2"),
                use("zoom8", greenKey, "hitstobj7", "use7"),
                {"catch the light", "zoom8", "open1", playLights},
                take("zoom8", "grn.thing3"),
                take("zoom8", "grn.thing4"),
                use("zoom10", screwdriver, "hitstobj2", "use2"),
                swapTiles("zoom10", "sw.swap2.s", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "open2"),
                take("zoom10", "sw.thing5"),
                use("zoom11", silverKey, "tab1.hitstobj3", "gap"),
                take("zoom11", "tab1.thing6"),
                take("zoom11", "tab1.thing13"),
                press(leaflet, "panel13.obj13.mj", "gap11"),
                press(deadRemote, "panel7.obj7.remot", "gap2"),
                use(deadRemote, batteries, "panel7.obj7.hitstobj4", "gap3"),
                take(deadRemote, "panel7.obj7.thing8"),
                use("zoom15", remote, "hitstobj5", "use5"),
                press("zoom15", "tv.cc", "gap4"),
                {"sort the colours", "zoom16", "open6", playGrid},
                turnDials("zoom18", "n4pz.s", {8, 5, 9, 3}, "open4"),
                take("zoom17", "pink.thing9"),
                use("zoom2", bulb, "hitstobj6", "gap6"),
                turnDials("zoom22", "s5pz.s", {4, 3, 2, 1}, "open5"),
                take("zoom21", "bx.thing10"),
                use(casket, brassKey, "panel10.hitstobj8", "gap10"),
                take(casket, "panel10.obj10.thing12"),
                use("zoom24", doorKey, "hitstobj9", won()),
            },
        .endDelay = 500ms,
    };
}

}  // namespace doors::walkthroughs
