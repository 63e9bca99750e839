// What each view of the sewing parlour shows.
#include "rooms/level10/level10.h"

namespace doors::rooms::level10 {

namespace {

// The containers are shut on frame 1, open on frame 2 and emptied on frame 3. The emptied handbag shuts again.
using States = std::vector<FrameWhen>;
// Its last row needs the three things that the handbag offers. With bhg on and only v10 and v12
// set, it stays open on frame 2.
const States handbag{{2, "bhg"}, {1, {"v10", "v12", "v18"}}};
const States threadCupboard{{2, "dr1"}, {3, {"v4", "v27"}}};
// The things named in the open row are the ones whose flags the emptied row asks for. With v1 set
// and v21 not, the door stays on frame 2.
const States leftSideboard{{2, "sml", {"object1", "object21"}}, {3, {"v1", "v21"}}};
const States rightSideboard{{2, "smg", {"object25"}}, {3, "v25"}};
const States sideCabinet{{2, "np", {"object23"}}, {3, "v23"}};
const States commode{{2, "sodabut", {"object24"}}, {3, "v24"}};

/// The picture of a piece that lies loose in another view.
Action loose(const std::string& clip, int piece) {
    // A piece's item number is also the number of its pick-up flag: loose("jk", 7) hides jk once
    // v7 is set.
    return hideWhen(clip, numbered("v", piece));
}

Action pictureCaseCopy() {
    // These parts are looked up inside hg, since the action is run there. The knob and the bulb go
    // one by one, with v19 and v20.
    const Action open{frame(2), frame("j", 2), hideWhen("ok", "v19"), hideWhen("sd", "v20")};
    // The case shows either its open state or, until fm is set, the pieces as they were first put.
    return in("hg", when("fm", open, placedPieces("k.l")));
}

// Frame 4 is where the lamp's own animation stops, so a lit lamp comes back in its final state
// without playing again. The iron's frame 9 follows the same rule.
Action lamp(const std::string& clip) {
    return restore(clip, 4, "use17");
}

// The part names match those that the inventory's uses pass to fillLetterBoard(), and so does
// frame 2 for the full board. A half-filled board shows just the parts whose flags are on.
Action letterBoard(const std::string& clip) {
    return in(clip, {restore("dn", 2, "use18"), restore("h", 2, "use19"), restore("e", 2, "use20"),
                     restore("l", 2, "use21"), restore("o", 2, "use22"), restore("", 2, letterBoardFull())});
}

/// From here the cupboards show as open only once emptied. The exit comes last, since its frame 7 wins the room.
Action doorWall() {
    // After the key is used in s30, the lock plays to frame 6 and leads here. As usepl is on by
    // then, the last step sends the door to frame 7. That is why s30 itself restores the door to 6
    // and not to 7.
    return {linkUntil("hita28", "s30", "usepl"),
            loose("jk", 7),
            loose("jk1", 6),
            when("fm", frame("ha", 3), placedPieces("ha.k.l")),
            restore("hqt", 3, {"v4", "v27"}),
            restore("butty1", 3, "v24"),
            restore("npz1", 3, "v23"),
            restore("door", 7, "usepl")};
}

}  // namespace

MainView mainView() {
    // The clip numbers do not follow the piece numbers: clu1 is piece 7 and clu4 is piece 5. The
    // second argument must be the piece that a close-up offers, such as object7 in s23.
    const Action loosePieces{loose("clu1", 7), loose("clu2", 6),  loose("clu3", 16),
                             loose("clu4", 5), loose("clu5", 14), loose("clu6", 15)};
    // The eight close-ups missing from the hotspots, such as s3 and s32, are reached by a link
    // from another close-up, which is also where their way back leads.
    return {
        .label = "bg1",
        .hotspots = {"s2",  "s9", "s10", "s11", "s12", "s14", "s18", "s20", "s25", "s28",
                     "s31", "s5", "s23", "s21", "s1",  "s7",  "s8",  "s6",  "s16", "s26"},
        .restore = {loosePieces, restore("ploo", 2, "hf"), restore("l1", threadCupboard), lamp("lmp4"),
                    pictureCaseCopy(), restore("lkk", sideCabinet), restore("drg", handbag),
                    restore("ibox", 9, "use23"), restore("bhr", commode), restore("cml", rightSideboard),
                    restore("vxa", leftSideboard), restore("nbv", 2, "black"), letterBoard("flaa1"),
                    restore("jjarf", 2, "kgl")},
    };
}

std::vector<CloseUp> closeUps() {
    const Action jarCopy = restore("jjarf", 2, "kgl");
    const Action rightDoorCopy = restore("cml", rightSideboard);
    // A lock's link ends with the flag that the lock sets. In s2, for example, the way to s3
    // closes on dr1; solving the lock sets dr1 and returns to s2, where the cupboard then shows
    // open.
    return {
        {"s1", "bg1", {set("dar"), offer("object6")}},  // the sampler
        {"s2", "bg1", {linkUntil("hita1", "s3", "dr1"), restore("fla", threadCupboard)}},
        {"s3", "s2"},
        {"s5", "bg1", {restore("hand", handbag), restore("lkk", sideCabinet)}},
        {"s6", "bg1", {offer("object16"), rightDoorCopy}},  // the dummy
        {"s7", "bg1", offer("object5")},                    // the sewing machine
        {"s8", "bg1", offer("object14")},                   // the cat
        {"s9", "bg1", restore("plo", 2, "hf")},
        {"s10", "bg1", {offer("object15"), jarCopy}},  // the tea set
        {"s11", "bg1", {restore("jarfl", 2, "kgl"), loose("ffl", 15), restore("hdra", leftSideboard), rightDoorCopy}},
        {"s12", "bg1", {linkUntil("hita2", "s32", "fm"), placedPieces("n.i.q"), restore("n", 2, "fm")}},
        {"s14", "bg1", {targetUntil("hitobj17", "use17"), lamp("lamp")}},
        {"s16",
         "bg1",
         {linkUntil("hita4", "s17", "sml"), restore("dra", leftSideboard), loose("clu6", 15), rightDoorCopy, jarCopy}},
        {"s17", "s16"},
        {"s18", "bg1"},  // the night print
        {"s20", "bg1", {targetsUntilUsed("hitobj", 18, 22), letterBoard("fla")}},
        {"s21", "bg1", {linkUntil("hita24", "s22", "np"), restore("npz", sideCabinet)}},
        {"s22", "s21"},
        {"s23", "bg1", {linkUntil("hita25", "s24", "sodabut"), restore("butty", commode), offer("object7")}},
        {"s24", "s23"},
        {"s25", "bg1", {targetUntil("hitobj23", "use23"), restore("iron", 9, "use23")}},
        {"s26",
         "bg1",
         {linkUntil("hita26", "s27", "smg"), restore("kj", rightSideboard), loose("vjj", 15), loose("clu3", 16),
          restore("dr2a", 3, {"v1", "v21"})}},
        {"s27", "s26"},
        {"s28", "bg1", {linkUntil("hita27", "s29", "black"), restore("blk", 2, "black"), loose("clu5", 14)}},
        {"s29", "s28"},
        {"s30", "s31", {targetUntil("hitobj24", "usepl"), restore("door", 6, "usepl")}},
        {"s31", "bg1", doorWall()},
        {"s32", "s12"},
    };
}

}  // namespace doors::rooms::level10
