// The chamber's furniture, its live copies and the contents of its panels.
#include "rooms/framework/pointer_drag.h"
#include "rooms/level3/level3.h"

namespace doors::rooms::level3 {

namespace {

/// Whichever picture is swung open last has the sketch behind it.
Action picture(const std::string& part, const std::string& empty, const std::string& hidSketch) {
    return {
        atFrame(1, onPress(part, {add("count", 1), frame(2)})),
        atFrame(2, steps({.then = when(equals("count", 3), frame(4), frame(3))})),
        atFrame(3, set(empty)),
        atFrame(4, {set(hidSketch), offer("object1")}),
    };
}

/// The logs take the paper, and the paper the matches. Without the paper they only give way under the finger.
Action hearth() {
    const Action ref{useUp(paper), clearHighlights()};
    const Action springBack = [](const Scene& scene) { followPointer(scene.clip, {}, scene.later(frame(1))); };
    return {
        atFrame(1, onPress("wood", when(selected(paper), {set("ph12"), frame(4), ref}, frame(3)))),
        atFrame(3, springBack),
        atFrame(4, target("hitobj5")),
        atFrame(5, steps({.to = 7})),
        atFrame(7, offer("object8")),
    };
}

/// Whichever candle is lit last burns down to the key, which is taken in its own close-up.
Action candle(const std::string& wick, const std::string& burns, const std::string& showsKey, const Action& fire) {
    return {
        workedOn(wick, 4, {showIcon(taper), steps({.then = when(equals("cont", 3), frame(6), frame(5))})}),
        atFrame(5, set(burns)),
        atFrame(6, {set(showsKey), fire}),
    };
}

/// The photo's panel gives way to its pieces, and its icon stays hidden until Back.
Action phfun() {
    return {closePanel(), hideIcon(photo), goTo("s12")};
}

}  // namespace

Classes classes() {
    return {
        {"picture1", picture("mfr1", "ph4", "ph5")},
        {"picture2", picture("mfr2", "ph6", "ph7")},
        {"picture3", picture("mfr3", "ph8", "ph9")},
        {"clock", atFrame(3, offer("object2"))},
        {"cup", workedOn("hitobj1", 5, offer("object3"))},
        {"drawer", atFrame(2, offer("object4"))},
        {"jumbledPhoto", shuffle("s", 12)},
        {"box", atFrame(2, offer("object5"))},
        {"pillow", workedOn("hitobj2", 4, {showIcon(scissors), offer("object6")})},
        {"portrait", workedOn("hitobj3", 7, {showIcon(scissors), offer("object7")})},
        {"hearth", hearth()},
        {"candle1", candle("hitobj7", "ph13", "ph14", link("fire1", "s20"))},
        {"candle2", candle("hitobj8", "ph15", "ph16", link("fire2", "s21"))},
        {"candle3", candle("hitobj9", "ph17", "ph18", link("fire3", "s23"))},
        {"cupboard", workedOn("hitobj6", 5, offer("object10"))},
        {"lock", workedOn("hitobj10", 4, after(300ms, goTo("s28")))},
        {"exit", {atFrame(4, onPress("door1", {set("ph20"), frame(5)})), atFrame(5, win())}},

        // Puzzles
        {"clockpuzzle", clockPuzzle()},
        {"puzzlec3", drawerLock()},
        {"swap", photoPuzzle()},
        {"puzzlec4", memoryPuzzle()},
        {"memoryBoard", target("hitobj11")},
        {"startKey", blink()},
        {"lidSwitch", atFrame(2, onPress("butpress", {set("ph21"), frame(3)}))},

        // Panel contents
        {"dialPanel", container("dialer", "ph10")},
        {"pouchPanel", container("keychain1", "ph11", "object11")},
        {"photoPanel", onPress("panelframe", {set("phpan"), phfun()})},
        {"piecePanel", container("butframe", "ph19", "object13")},

        // Copies from which the item can be taken too
        {"pictureCopy", atFrame(4, offer("object1"))},
        {"nearCandle", atFrame(6, offer("object9"))},
    };
}

}  // namespace doors::rooms::level3
