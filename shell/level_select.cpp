#include "shell/level_select.h"

#include <algorithm>

#include "stage/stage.h"

namespace doors::shell {

namespace {

constexpr int tilesPerPage = 2;
constexpr int lastPage = (levelCount - 1) / tilesPerPage;
constexpr double firstPageX = 51;
constexpr double pageWidth = 1000;
constexpr int openTileFrame = 2;

// The arrows are named for the way that the strip moves, not for the levels that come into sight.
constexpr std::string_view towardsFirstPage = "nextlevel";
constexpr std::string_view towardsLastPage = "prevlevel";

Clip& stripOf(const Clip& root) {
    return root.child("coml.comlevel");
}

}  // namespace

void LevelSelect::enter(Clip& root) {
    Clip& strip = stripOf(root);
    strip.setPosition({aa(), strip.position().y});
    for (int level = 1; level <= levelCount; ++level) {
        if (!isOpen(level)) continue;
        Clip& tile = strip.child("levl", level);
        tile.gotoAndStop(openTileFrame);
        tile.on(Input::press, [this, level] { levelSelected_(level); });
    }
    showPage(root);
    if (progress_.selectCnt == 1) root.child(towardsFirstPage).setVisible(false);
    bigf(root);
}

const rooms::RoomPlan* LevelSelect::roomOf(int level) const {
    const auto found = std::ranges::find(rooms_, level, &rooms::RoomPlan::level);
    return found == rooms_.end() ? nullptr : *found;
}

double LevelSelect::aa() const {
    return firstPageX - pageWidth * cc_;
}

// Makes both arrows answer.
void LevelSelect::bigf(Clip& root) {
    root.child(towardsFirstPage).on(Input::press, [this, &root] { nextfunction(root); });
    root.child(towardsLastPage).on(Input::press, [this, &root] { prevlevelfun(root); });
}

void LevelSelect::turnPage(Clip& root, int by) {
    for (const auto arrow : {towardsFirstPage, towardsLastPage}) root.child(arrow).off(Input::press);
    cc_ += by;
    showPage(root);
    stripOf(root).tween({.x = aa()}, 1000ms, [this, &root] { bigf(root); });
}

void LevelSelect::showPage(const Clip& root) const {
    root.child(towardsFirstPage).setVisible(cc_ > 0);
    root.child(towardsLastPage).setVisible(cc_ < lastPage);
    root.child("pageMarks").gotoAndStop(cc_ + 1);
    // A room's drawings are read only when its tile comes into sight.
    for (int level = cc_ * tilesPerPage + 1; level <= std::min((cc_ + 1) * tilesPerPage, levelCount); ++level) {
        if (isOpen(level)) hangPicture(stripOf(root).child("levl", level));
    }
}

void LevelSelect::hangPicture(const Clip& tile) const {
    Clip& canvas = tile.child("canvas");
    if (canvas.find("picture")) return;
    const Symbol* picture = tile.stage().pictures().find(roomOf(tile.number())->folder(), "tile");
    if (!picture) return;
    // It is only a picture: the room's clips in it neither act nor take touches.
    canvas.setClasses([](std::string_view) { return [](Clip&) {}; });
    canvas.setTouchable(false);
    canvas.addChild(*picture, "picture");
}

}  // namespace doors::shell
