/*
 * Builds a game with the real shell and one tiny room for all levels, and holds the moves that the
 * shell's tests share. A restart makes a new store and game and runs the loading to its end. The
 * other helpers then tap and wait on that game, so each depends on the screen that the one before
 * has left. Their waits cover the shell's own movements, such as 500 ms for the options panel.
 */
#include "shell_test.h"

#include "assets/built_in.h"
#include "platform/pictures/svg_pictures.h"

namespace doors::shell {

namespace {

// The label and the two exit names must match those in tinyRoom(), which finds its view and its
// handlers by them.
constexpr File tinyRoomFile{"tiny/room.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
  <g id="room"><g data-frames="1" data-label="bg1">
    <rect id="tile" width="1130" height="720" fill="#468"/>
    <rect data-name="exit" x="500" y="200" width="200" height="400" fill="#a44"/>
    <rect data-name="slowExit" x="800" y="200" width="200" height="400" fill="#a84"/>
  </g></g>
</svg>)"};

/// The built-in pictures, with the tiny room's in place of every level's.
class TinyPictures : public Pictures {
public:
    const Symbol* find(std::string_view folder, std::string_view id) override {
        // A folder whose name starts with "level" is answered from the tiny room, and the others
        // keep their built-in pictures.
        return pictures_.find(folder.starts_with("level") ? "tiny" : folder, id);
    }

private:
    static std::vector<File> allFiles() {
        std::vector<File> files(builtInFiles().begin(), builtInFiles().end());
        files.push_back(tinyRoomFile);
        return files;
    }

    // Must stay above pictures_, which is built from it: members are initialised in the order of
    // declaration.
    const std::vector<File> files_ = allFiles();
    platform::SvgPictures pictures_{files_};
};

// The two delays add up to winTime, 100 + 100 = 200 ms, and the score falls between them. The last
// level leads to the totals and does not save; the others lead to the score screen and do.
rooms::RoomPlan tinyRoom(int level, Millis winTime, Millis slowExitTime) {
    const bool last = level == levelCount;
    return {
        .level = level,
        .mainViews = {{.label = "bg1",
                       .restore = {rooms::onPress("exit", rooms::win()),
                                   rooms::onPress("slowExit", rooms::after(slowExitTime, rooms::win()))}}},
        .ending = {.order = rooms::WonOrder::delayFirst,
                   .firstDelay = winTime / 2,
                   .secondDelay = winTime / 2,
                   .screen = last ? "scorepage" : "escapepage",
                   .saves = !last},
    };
}

}  // namespace

// The pictures and plans are static because the game gets pointers to them. A map does not move
// its entries, and try_emplace keeps a plan that is already there, so the addresses hold through
// later restarts. The record comes by value and so does not depend on the store that is about to
// be replaced.
void Shell::restart(MemoryStore::Record record) {
    static TinyPictures pictures;
    static std::map<int, rooms::RoomPlan> plans;
    std::vector<const rooms::RoomPlan*> rooms;
    for (int level = 1; level <= levelCount; ++level) {
        rooms.push_back(&plans.try_emplace(level, tinyRoom(level, winTime, slowExitTime)).first->second);
    }
    // The old game holds a pointer to the store, so it has to go first.
    game.reset();
    store.emplace(std::move(record));
    game.emplace(HeadlessGame::Options{.store = &*store, .rooms = rooms, .pictures = &pictures});
    game->finishLoading();
}

void Shell::chooseLanguage(int number) {
    game->tap("combobox");
    game->tap(numbered("langbox.lb", number));
}

void Shell::openOptions() {
    game->tap("options");
    game->wait(500ms);
}

void Shell::takeExit(std::string_view exit) {
    game->tap(game->room()->clip().child(exit).path());
}

void Shell::play(int level, Millis time) {
    enter(level);
    game->wait(time);
    takeExit();
    game->wait(winTime);
}

void Shell::enterClosingScreen() {
    play(levelCount, 1s);
    game->tap("nextbtnn1");
}

void Shell::tour(const std::function<void(const std::string& sight)>& look) {
    look("title menu");
    game->stage().backKey();
    look("exit dialog");
    game->tap("gamesClose_mc.no_btn");
    game->wait(700ms);
    game->tap("combobox");
    look("language list");
    game->tap(Point{10, 10});

    enter(10);
    openOptions();
    look("options");
    game->tap("optionsPanel.sound");
    look("options, muted");
    game->tap("optionsPanel.levelSelectBtn");
    play(10, 83s);
    look("level score");
    enter(levelCount);
    game->enterLevelSelect();
    look("level select");
    play(levelCount, 83s);
    look("total score");
    game->tap("nextbtnn1");
    look("closing screen");
}

std::string Shell::openedBy(std::string_view button) {
    std::vector<std::string>& opened = game->device().opened;
    // Addresses from earlier taps would otherwise be counted too. If the tap opens none or
    // several, the result is a text such as "0 addresses", which fails the comparison and tells
    // why.
    opened.clear();
    game->tap(button);
    return opened.size() == 1 ? opened.front() : std::to_string(opened.size()) + " addresses";
}

}  // namespace doors::shell
