// The office's items: what they are used on, when they leave the bar, and their panels.
#include "rooms/level6/level6.h"

namespace doors::rooms::level6 {

namespace {

// Declares how the office's items are used, gathered, dragged and looked into. A use moves a clip
// of a view or panel, and that clip's frames in clips.cpp do the rest. The flags that follow from
// uses, pick-ups and puzzles decide in sweep() which items leave the bar, and in examining() how
// their icons look. The photos form one stack, and the clock's face is dragged instead of used.
std::vector<UsePair> uses() {
    return {
        starts(deskKey, 1, "draw1_mc1"),
        starts(redKey, 2, "panel3.box1"),
        starts(binderClip, 3, "panel8.photos"),
        starts(crank, 4, "window_mc.window_mc1"),
        {binoculars, 5, {hideIcon(), frame("window_mc.window_mc1", 6)}},
        starts(powderBrush, 6, "mirror_mc"),
        starts(tapeStrip, 7, "mirror_mc", 7),
        starts(liftedPrint, 8, "finger_mc"),
    };
}

Condition allPhotosTaken() {
    return allSet("t", 1, 4);
}

// A container leaves once its content is taken, such as the album on temp2, and a key once it is
// used. The binoculars can be used again, so they stay until a12. Where a panel in examining()
// says when it is used up, the condition is the same as here; change both together.
std::vector<Removal> sweep() {
    return {
        {album, "temp2"},     {sketch, "a3"},
        {clockFace, "a5"},    {deskKey, "b1"},
        {binoculars, "a12"},  {redBox, "temp7"},
        {crank, "b4"},        {redKey, "b2"},
        {binderClip, "b3"},   {packet, allPhotosTaken()},
        {powderBrush, "b6"},  {tin, "temp13"},
        {carton, "temp14"},   {tapeDispenser, "temp17"},
        {codeBook, "temp10"}, {photos, "a10"},
        {tapeStrip, "b7"},    {liftedPrint, "b8"},
    };
}

}  // namespace

// The drop sets a5 and ends in openClock(), which the main view also runs on a5, so a later visit
// finds the clock in the same state.
Inventory inventory() {
    return {
        .itemCount = 18,
        .highlight = Highlight::pairGlow,
        .stack = Stack{.item = photos,
                       .pieces = {{"photo1", "t1"}, {"photo2", "t2"}, {"photo3", "t3"}, {"photo4", "t4"}},
                       .counter = "gcout",
                       .completeFlag = "",
                       .takenCounter = "gtcout",
                       .countText = "txt"},
        .drag = ItemDrag{.item = clockFace,
                         .ghost = "drag1",
                         .dropZone = "draghit1",
                         .cancelZones = {"hita1", "hita2", "hita3", "hita4"},
                         .onDrop = {set("a5"), frame("clock", 2), after(100ms, openClock())}},
        .uses = uses(),
        .sweep = sweep(),
    };
}

// The photos' panel needs gtcout at 4: with three pieces taken it stays shut.
Examining examining() {
    return {
        .motion = PanelMotion::instant,
        .openPlace = {558.9, 309.1},
        .awayPlace = Point{537.2, 1289.9},
        .openingDropsSelection = false,
        .closeSelection = CloseSelection::unlit,
        .panels = {{.item = album,
                    .clip = "panel1",
                    .closeButton = "close1",
                    .iconStates = {{2, "a1"}},
                    .usedUpWhen = "temp2",
                    .openingDropsSelection = true},
                   {sketch, "panel2", "close2", {{2, "a2"}}},
                   {redBox, "panel3", "close3", {{2, "a6"}}, "temp7"},
                   {tin, "panel4", "close4", {{2, "a14"}}, "temp13"},
                   {carton, "panel5", "close5", {{2, "a15"}}, "temp14"},
                   {codeBook, "panel6", "close6", {{2, "a7"}}, "temp10"},
                   {packet, "panel7", "close7", {{2, "a8"}}, allPhotosTaken()},
                   {.item = photos,
                    .clip = "panel8",
                    .closeButton = "close8",
                    .iconStates = {{2, "b3"}},
                    .opensWhen = equals("gtcout", 4),
                    .openPlace = Point{548, 311.3}},
                   {tapeDispenser, "panel9", "close9", {{2, "a16"}}, "temp17"}},
    };
}

}  // namespace doors::rooms::level6
