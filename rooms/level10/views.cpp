// The sewing parlour's containers, and what each view shows of them.
#include "rooms/level10/level10.h"

namespace doors::rooms::level10 {

namespace {

/// Shut on frame 1, and open on frame 2 with its pick-ups.
struct Container {
    std::string openFlag;
    std::vector<int> pickUps;
    /// Shown once all have been taken.
    int emptiedFrame = 3;

    /// A display copy that is drawn without the pick-ups.
    Action farCopy(const std::string& clip) const { return restore(clip, {{2, openFlag}, {emptiedFrame, emptied()}}); }
    /// A display copy that shows those that are left.
    Action copy(const std::string& clip) const { return showing(clip, pictureOf); }
    Action itself(const std::string& clip) const { return showing(clip, offer); }

    Action behindLock(const std::string& clip, const std::string& link, const std::string& lockView) const {
        return {linkUntil(link, lockView, openFlag), itself(clip)};
    }

    Action opensAtPress(const std::string& clip) const {
        return {itself(clip), onPress(clip, {set(openFlag), frame(clip, 2), eachPickUp(clip, offer)})};
    }

    using Word = Action (*)(const std::string& part);

    Action showing(const std::string& clip, Word word) const {
        return {farCopy(clip), when(showsFrame(clip, 2), eachPickUp(clip, word))};
    }

    Action eachPickUp(const std::string& clip, Word word) const {
        Action all;
        for (const int item : pickUps) all = {all, word(numbered(clip + ".object", item))};
        return all;
    }

    Condition emptied() const {
        Condition all;
        for (const int item : pickUps) all = {all, numbered("v", item)};
        return all;
    }
};

const Container handbag{"bhg", {10, 12, 18}, 1};
const Container pillow{"hf", {8, 9, 11, 13}, 2};
const Container flowerJar{"kgl", {2, 3, 17}, 2};
const Container threadCupboard{"dr1", {4, 27}};
const Container leftSideboard{"sml", {casket, letterTiles}};
const Container pictureCase{"fm", {knob, bulb}, 2};
const Container sideCabinet{"np", {card}};
const Container commode{"sodabut", {cloth}};
const Container rightSideboard{"smg", {patternSheet}};
const Container trunk{"black", {doorKey}, 2};

/// The picture of a piece that lies loose in another view.
Action loose(const std::string& clip, int piece) {
    return hideWhen(clip, numbered("v", piece));
}

Action farPicture(const std::string& clip) {
    return in(clip, when("fm", {frame(2), hideWhen("ok", "v19"), hideWhen("sd", "v20")}, placedPieces("k.l")));
}

Action lamp(const std::string& clip) {
    return restore(clip, 4, "use17");
}

Action letterBoard(const std::string& clip) {
    return in(clip, {restore("dn", 2, "use18"), restore("h", 2, "use19"), restore("e", 2, "use20"),
                     restore("l", 2, "use21"), restore("o", 2, "use22"), restore("", 2, letterBoardFull())});
}

/// The exit comes last, since its frame 7 wins the room.
Action doorWall() {
    return {
        linkUntil("hita28", "s30", "usepl"), loose("jk", 7),           loose("jk1", 6),        farPicture("ha"),
        threadCupboard.farCopy("hqt"),       handbag.farCopy("hand1"), commode.copy("butty1"), sideCabinet.copy("npz1"),
        restore("door", 7, "usepl")};
}

}  // namespace

MainView mainView() {
    const Action loosePieces{loose("clu1", 7), loose("clu2", 6),  loose("clu3", 16),
                             loose("clu4", 5), loose("clu5", 14), loose("clu6", 15)};
    return {
        .label = "bg1",
        .hotspots = {"s2",  "s9", "s10", "s11", "s12", "s14", "s18", "s20", "s25", "s28",
                     "s31", "s5", "s23", "s21", "s1",  "s7",  "s8",  "s6",  "s16", "s26"},
        .restore = {loosePieces, pillow.farCopy("ploo"), threadCupboard.farCopy("l1"), lamp("lmp4"), farPicture("hg"),
                    sideCabinet.copy("lkk"), handbag.farCopy("drg"), restore("ibox", 9, "use23"), commode.copy("bhr"),
                    rightSideboard.copy("cml"), leftSideboard.copy("vxa"), trunk.farCopy("nbv"), letterBoard("flaa1"),
                    flowerJar.farCopy("jjarf")},
    };
}

std::vector<CloseUp> closeUps() {
    const Action jarCopy = flowerJar.farCopy("jjarf");
    const Action rightDoorCopy = rightSideboard.copy("cml");
    return {
        {"s1", "bg1", {set("dar"), offer("object6")}},  // the sampler
        {"s2", "bg1", threadCupboard.behindLock("fla", "hita1", "s3")},
        {"s3", "s2"},
        {"s5", "bg1", handbag.opensAtPress("hand")},
        {"s6", "bg1", {offer("object16"), rightDoorCopy}},  // the dummy
        {"s7", "bg1", offer("object5")},                    // the sewing machine
        {"s8", "bg1", offer("object14")},                   // the cat
        {"s9", "bg1", pillow.opensAtPress("plo")},
        {"s10", "bg1", {offer("object15"), jarCopy}},  // the tea set
        {"s11",
         "bg1",
         {flowerJar.opensAtPress("jarfl"), loose("ffl", 15), leftSideboard.copy("hdra"), rightDoorCopy, lamp("lmp4")}},
        {"s12", "bg1", {placedPieces("n.i.q"), pictureCase.behindLock("n", "hita2", "s32")}},
        {"s14", "bg1", {targetUntil("hitobj17", "use17"), lamp("lamp"), jarCopy}},
        {"s16", "bg1", {leftSideboard.behindLock("dra", "hita4", "s17"), loose("clu6", 15), rightDoorCopy, jarCopy}},
        {"s17", "s16"},
        {"s18", "bg1", letterBoard("flaa1")},  // the night print
        {"s20", "bg1", {targetsUntilUsed("hitobj", 18, 22), letterBoard("fla")}},
        {"s21", "bg1", {sideCabinet.behindLock("npz", "hita24", "s22"), handbag.farCopy("hdr")}},
        {"s22", "s21"},
        {"s23", "bg1", {commode.behindLock("butty", "hita25", "s24"), offer("object7")}},
        {"s24", "s23"},
        {"s25", "bg1", {targetUntil("hitobj23", "use23"), restore("iron", 9, "use23")}},
        {"s26",
         "bg1",
         {rightSideboard.behindLock("kj", "hita26", "s27"), loose("vjj", 15), loose("clu3", 16),
          leftSideboard.copy("dr2a"), jarCopy}},
        {"s27", "s26"},
        {"s28", "bg1", {trunk.behindLock("blk", "hita27", "s29"), loose("clu5", 14)}},
        {"s29", "s28"},
        {"s30", "s31", {targetUntil("hitobj24", "usepl"), restore("door", 6, "usepl")}},
        {"s31", "bg1", doorWall()},
        {"s32", "s12"},
    };
}

}  // namespace doors::rooms::level10
