// The terraced house's furniture, its copies on the walls and the contents of its panels.
#include "rooms/level2/level2.h"

namespace doors::rooms::level2 {

namespace {

/// A drawer, lid or door that opens at a press. Unlike a container in a panel, it clears the bar's highlights.
Action opens(const std::string& part, const std::string& flag, const Action& inside) {
    return {atFrame(1, reveal(part, {clearHighlights(), set(flag), frame(2)})), atFrame(2, inside)};
}

/// The item works on frames 2 and 3, and frame 4 shows what it has opened.
Action opensWith(HeldUse use, Millis delay, const std::string& flag, const Action& inside) {
    use.then = {frame(2), steps({.to = 4, .delay = delay, .sets = flag})};
    return {atFrame(1, accept(use)), atFrame(4, inside)};
}

Action safeInWardrobe() {
    return when("ph9", {hide("locker"), frame("cupboard", 2)}, link("locker", "s7"));
}

Action sideboard() {
    return opensWith({.part = "keyhole", .item = brassKey}, 200ms, "ph4", {offer("object8"), offer("object9")});
}

Action gramophoneHorn() {
    return opensWith({.part = "hole1", .item = spoon, .clearsHeldFlag = false}, 200ms, "ph25", offer("object18"));
}

Action fuseBox(Seen seen) {
    return opensWith({.part = "keyhole", .item = steelKey, .clearsHighlights = seen == Seen::closeUp}, 300ms, "ph30",
                     when("lav", deal("jam.l", {2, 2, 2})));
}

/// The pencil springs the catch; once it is out again, the latch turns.
Action hallDrawer() {
    return {
        atFrame(1, accept({.part = "hitl1", .item = pencil, .then = frame(2), .clearsHeldFlag = false})),
        atFrame(2, steps({.to = 3, .sets = "ph26"})),
        atFrame(3, reveal("pencil", {clearHighlights(), set("ph39"), frame(4)})),
        atFrame(4, reveal("lock_mc", {clearHighlights(), frame(5)})),
        atFrame(5, steps({.sets = "ph27", .then = goTo("s13")})),
    };
}

Action hallDrawerOnWall() {
    const Action turnLatch{frame(5), steps({.to = 6, .sets = "ph27"})};
    return {
        opensWith({.part = "hitl1", .item = pencil, .clearsHighlights = false, .clearsHeldFlag = false}, 300ms, "ph26",
                  when("ph27", frame(6), reveal("lock_mc", turnLatch))),
        atFrame(6, offer("object16")),
    };
}

/// Steps in a panel leave the back button alone.
Action pours(int to, Millis delay, const std::string& flag) {
    return steps({.to = to, .delay = delay, .guard = Guard::none, .sets = flag});
}

Action heatCup() {
    return {
        atFrame(1, accept({.part = "cup1", .item = kettle, .then = {set("ph5"), frame(2)}})),
        atFrame(2, reveal("kettle", frame(3))),
        atFrame(3, pours(4, 500ms, "ph6")),
    };
}

Action keyInChalk() {
    return {
        atFrame(1, accept({.part = "bowl", .item = waterBottle, .then = frame(3)})),
        atFrame(3, pours(6, 200ms, "ph20")),
        atFrame(6, accept({.part = "powm", .item = sachet, .then = frame(8)})),
        atFrame(8, pours(11, 200ms, "ph21")),
        atFrame(11, offer("object13")),
    };
}

Action stitchedCloth() {
    return accept({.part = "cloth", .item = card, .then = {set("ph35"), frame(2)}, .clearsHeldFlag = false});
}

}  // namespace

Classes classes() {
    return {
        // The living room
        {"mmnbmbmbnmb_512", opens("downdrw", "ph1", offer("object3"))},
        {"kvnnnb_488", opens("berow1", "ph7", safeInWardrobe())},
        {"puzzle3", safeKeypad()},
        {"_mbnnm_nm_491", atFrame(2, offer("object12"))},
        {"mnbvnvvbnvcopy_773", yellowBoxDial()},
        {"bnmnmbnmbcopy4_770", atFrame(2, offer("object10"))},
        {"bnmnmbnmbcopy_550", atFrame(2, pictureOf("object10"))},
        {"bnmmbnmbnmbnmbnm_527", sideboard()},

        // The hall
        {"mvnxcvmxnvxcv_735", opens("box1", "ph2", offer("object7"))},
        {"bnmbnmbnm_704", opens("vaccum", "ph3", offer("object11"))},
        {"vnbvnbvnvcopy3_682", opens("drw1", "ph29", offer("object4"))},
        {"bnmbbnmbm_719", gramophoneHorn()},
        {"vnbvnbvnvcopy7_796", hallDrawer()},
        {"vnbvnbvnvcopy6_791", atFrame(6, offer("object16"))},
        {"vnbvnbvnvcopy4_664", hallDrawerOnWall()},
        {"vnvbnnv_711", opensWith({.part = "hole1", .item = doorKnob}, 300ms, "ph28", offer("object17"))},
        {"N_N_N_NM_788", fuseBox(Seen::closeUp)},
        {"N_N_N_NMcopy_725", fuseBox(Seen::onWall)},
        {"puzzle2", powerSwitches()},
        {"puzzle4", doorKeypad()},
        {"bmnmbnmbcopy9_739", frontDoor(Seen::onWall)},
        {"bmnmbnmbcopy3_799", frontDoor(Seen::closeUp, "ph34")},
        {"bmnmbnmbcopy8_804", frontDoor(Seen::closeUp)},

        // Panel contents
        {"nvbnvnvnvbcopy3_650", heatCup()},
        {"i_m_mn_mn_ncopy2_653", keyInChalk()},
        {"nbvcnxbv_638", container("book1", "ph22")},
        {"mn_mn_nm_nm__647", {container("tape", "ph23", "object15"), atFrame(2, set("ph38"))}},
        {"vbcxnvncvcopy6_644", container("handbag1", "ph24", "object14")},
        {"mnmnbmbn_621", stitchedCloth()},

        // What moves by itself
        {"BMMBNMBNMBNM_589", loop(200ms)},                                             // the fire
        {"BMMBNMBNMBNMcopy2_543", loop(200ms)},                                        // the cat's tail
        {"inobj6", loop(200ms)},                                                       // the steam in the kettle's icon
        {"fvyol___1100", after(100ms, {frame(2), steps({.to = 5, .delay = 700ms})})},  // the cuckoo
    };
}

}  // namespace doors::rooms::level2
