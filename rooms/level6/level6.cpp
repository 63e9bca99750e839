// The office's profile, flags and views.
#include "rooms/level6/level6.h"

namespace doors::rooms::level6 {

namespace {

std::vector<FlagRow> flags() {
    return {
        {"a1", "the album is dusted"},
        {"a2", "the sketch is unfolded: the finished picture has been seen"},
        {"a3", "the picture is whole"},
        {"a4", "the sideboard's drawer is open"},
        {"a5", "the clock has its face, and its case is open"},
        {"a6", "the red box is open"},
        {"a7", "the code book is open"},
        {"a8", "the packet of photos is open"},
        {"a9", "the flip-book has been seen to its end"},
        {"a10", "the upper file drawer is open"},
        {"a11", "the cupboard is open"},
        {"a12", "the lower file drawer is open"},
        {"a13", "the sign across the street has been seen"},
        {"a14", "the tin is open"},
        {"a15", "the carton is open"},
        {"a16", "a strip of tape is pulled out"},
        {"a17", "the reader has accepted the print"},
        {"a18", "the picture's flap is lifted: the three signs have been seen"},
        {"b1", "the desk is unlocked"},
        {"b2", "the red box is unlocked"},
        {"b3", "the photos are clipped together"},
        {"b4", "the shutter is wound up"},
        {"b6", "the mirror is powdered"},
        {"b7", "the tape is on the print"},
        {"b8", "the print is on the reader"},
        counter("arr_0..2", "the frames from which the picture's turning tiles are dealt"),
        counter("arr1_0..2", "the frames on which its three sky tiles start"),
    };
}

// Restores that several views share. A pick-up is only a picture, but in the view that offers it.

Action cupboardCopy(const std::string& path) {
    return restore(path, 2, "a11", {"stobj9", "stobj12"});
}

Action windowCopy() {
    return restore("window_mc.window_mc1", 2, "b4");
}

Action deskDrawerCopy() {
    return restore("draw1_mc1", 2, "b1", {"stobj5"});
}

Action mirrorCopy() {
    return restore("mirror_mc", {{2, "b6"}, {3, "b7", {"stobj18"}}});
}

/// The picture, and its medallion: the note folded, then read, then spent on the mended picture.
Action picture(const std::string& path) {
    return {restore(path, {{2, "a3"}, {3, "a18"}}), restore(path + ".badge", {{2, "a2"}, {3, "a3"}})};
}

/// A drawer's lock can be looked at until it is open; from then on the drawer offers what it holds.
Action lockedDrawer(const std::string& path, const std::string& lock, const std::string& lockView,
                    const Condition& open, const std::string& pickUp) {
    return {linkUntil(lock, lockView, open), when(open, in(path, {frame(2), offer(pickUp)}))};
}

MainView mainView() {
    return {
        .label = "bg1",
        .hotspots = {"z1", "z2", "z3", "z5", "z6", "z9", "z11", "z14", "z19", "z21"},
        .restore = {shufflePicture(), picture("pzframe1"), when("a5", openClock()), pictureOf("stobj1"),
                    pictureOf("stobj6"), pictureOf("stobj15"), restore("bdraw.draw1_mc", 2, "a4", {"stobj3"}),
                    cupboardCopy("bdraw.drawmmc1"), deskDrawerCopy(), restore("pzdraw1", 2, "a10", {"stobj8"}),
                    restore("pzdraw2", 2, "a12", {"stobj11"}), windowCopy(), mirrorCopy()},
    };
}

std::vector<CloseUp> closeUps() {
    return {
        {"z1", "bg1", offer("stobj1")},
        {"z2", "bg1", picture("pzframe")},
        {"z3", "bg1", {lockedDrawer("draw1_mc", "color_hit", "z22", "a4", "stobj3"), cupboardCopy("drawmmc1")}},
        {"z4", "bg1", offer("stobj4")},
        {"z5", "bg1", {targetUntil("hhit1", "b1"), restore("draw1_mc1", 4, "b1")}},
        {"z6", "bg1", {offer("stobj6"), offer("stobj15")}},
        {"z8", "bg1"},  // the code book's keys
        {"z9", "bg1", {restore("drawmmc1", 2, "a11"), restore("draw1_mc", 2, "a4", {"stobj3"})}},
        {"z11",
         "bg1",
         {lockedDrawer("pzdraw1", "pzhiht4", "z12", "a10", "stobj8"),
          lockedDrawer("pzdraw2", "pzhiht5", "z17", "a12", "stobj11"), cupboardCopy("drawmmc1")}},
        {"z12", "bg1"},  // the lock of four snapshots
        {"z14", "bg1", {restore("window_mc.window_mc1", 5, "b4"), mirrorCopy()}},
        {"z15", "bg1", set("a13")},
        {"z17", "bg1"},  // the lock of four digits
        {"z19", "bg1", {targetUntil("hhit6", "b6"), restore("mirror_mc", {{6, "b6"}, {8, "b7"}}), windowCopy()}},
        {"z20", "bg1", target("hhit8")},
        {"z21",
         "bg1",
         {link("door_hit1", "z20"), pictureOf("stobj1"), deskDrawerCopy(), windowCopy(), mirrorCopy(),
          restore("door_mc1", 2, "a17")}},
        {"z22", "bg1"},  // the lock of three signs
    };
}

}  // namespace

Action openClock() {
    return in("clock", {frame(3), link("clock_hit", "z4"), pictureOf("stobj4")});
}

const RoomPlan& plan() {
    static const RoomPlan office{
        .level = 6,
        .names = {.panelBlocker = "stop_panel", .animationBlocker = "", .pickUpFlag = "temp", .usedFlag = "b"},
        .flags = flags(),
        .mainViews = {mainView()},
        .closeUps = closeUps(),
        // The player takes back what he has put down: the book from the desk, the binoculars from their stand.
        .navigation = {.onBack = {showIcon(codeBook), showIcon(binoculars)}},
        .inventory = inventory(),
        .examining = examining(),
        .animationGuard = Guard::panelBlocker,
        .stepDelay = 200ms,
        .classes = classes(),
        .ending = {.winGuard = {Guard::panelBlocker, Guard::backButton}, .interstitial = true},
    };
    return office;
}

}  // namespace doors::rooms::level6
