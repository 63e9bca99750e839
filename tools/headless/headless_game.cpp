/*
 * Plays the game by touches, on a clock that moves when it is told to. The longer journeys build
 * on the shorter ones: enterLevel turns to the level's page, which first enters the level select,
 * which first finishes loading. A tap by path asks the stage for a point that reaches the clip,
 * and throws if there is none.
 */
#include "tools/headless/headless_game.h"

#include <stdexcept>

#include "assets/built_in.h"
#include "platform/pictures/svg_pictures.h"
#include "shell/screens.h"

namespace doors {

namespace screens = shell::screens;

namespace {

constexpr std::string_view tilePath = "coml.comlevel.levl";

Pictures& builtInPictures() {
    static platform::SvgPictures pictures(builtInFiles());
    return pictures;
}

}  // namespace

HeadlessGame::HeadlessGame(Options options)
    : stage_(options.pictures ? *options.pictures : builtInPictures()),
      device_(stage_, options.store),
      shell_(stage_, device_, std::move(options.rooms), nature::seededSource(options.seed)) {}

void HeadlessGame::tap(Point at) {
    stage_.pointerDown(at);
    stage_.pointerUp(at);
}

void HeadlessGame::tap(std::string_view pathFromRoot) {
    const auto point = stage_.pointReaching(clip(pathFromRoot));
    if (!point) throw std::runtime_error("no tap reaches '" + std::string(pathFromRoot) + "'");
    tap(*point);
}

// Jumps from one due time to the next. If nothing is due while the label is still empty, value()
// throws instead of looping for ever.
void HeadlessGame::finishLoading() {
    while (screen().empty()) stage_.advanceTo(stage_.nextDue().value());
}

void HeadlessGame::enterLevelSelect() {
    finishLoading();
    // These are separate ifs because screen() is read anew after each tap, so one call can pass
    // through several screens.
    if (screen() == screens::playPage) tap("play_btn");
    if (screen() == screens::escapepage) tap("nextbtnn");
    if (screen() == screens::scorepage) tap("nextbtnn1");
    if (screen() == screens::compage) tap("level_btn");
    if (screen() == screens::addlevel) {
        tap("options");
        wait(500ms);
        tap("optionsPanel.levelSelectBtn");
    }
}

const char* HeadlessGame::arrowTowards(int level) const {
    const Box tile = clip(numbered(tilePath, level)).box();
    if (clip("coml").box().contains(tile.centre())) return nullptr;
    // A tile to the right of the stage's centre needs prevlevel, whatever its name suggests.
    return tile.x > stageBox.centre().x ? "prevlevel" : "nextlevel";
}

void HeadlessGame::turnToLevel(int level) {
    enterLevelSelect();
    while (const char* arrow = arrowTowards(level)) {
        tap(arrow);
        wait(1000ms);
    }
}

void HeadlessGame::enterLevel(int level) {
    turnToLevel(level);
    tap(numbered(tilePath, level));
    wait(10ms);
}

}  // namespace doors
