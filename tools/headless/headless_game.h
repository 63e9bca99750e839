// The whole game without a window, on a virtual clock: for tests and tools, which play it by touches.
#pragma once

#include <cstdint>
#include <vector>

#include "rooms/room_list.h"
#include "shell/mainclass.h"
#include "tools/headless/headless_device.h"

namespace doors {

class HeadlessGame {
public:
    struct Options {
        std::uint64_t seed = 1;
        Store* store = nullptr;  ///< else one in memory
        std::vector<const rooms::RoomPlan*> rooms = rooms::allRooms();
        Pictures* pictures = nullptr;  ///< else the built-in ones, read once for the whole process
    };

    /// Starts on the loading screen.
    explicit HeadlessGame(Options options);
    HeadlessGame() : HeadlessGame(Options{}) {}

    Stage& stage() { return stage_; }
    shell::Mainclass& shell() { return shell_; }
    HeadlessDevice& device() { return device_; }
    /// The screen's label; empty while loading.
    std::string_view screen() const { return shell_.screen(); }
    /// Null outside a room.
    rooms::Room* room() const { return shell_.bgClip(); }
    /// Requests since the start.
    int interstitials() const { return device_.ads.shown + device_.ads.fetched; }
    /// By its path from the root. Throws Missing.
    Clip& clip(std::string_view path) const { return stage_.root().child(path); }

    void wait(Millis time) { stage_.advanceTo(stage_.now() + time); }
    /// A finger goes down and lifts; no time passes.
    void tap(Point at);
    /// Taps where a finger reaches the clip's own handler. Throws if there is no such place.
    void tap(std::string_view pathFromRoot);

    /// Waits for the title menu, if the game is still loading.
    void finishLoading();
    /// Goes to the level select by touches, from any screen.
    void enterLevelSelect();
    /// On the level select: the arrow that brings that level's tile nearer, or null if it is in sight.
    const char* arrowTowards(int level) const;
    /// Goes to the page of the level select that has that level's tile.
    void turnToLevel(int level);
    /// Goes into that level by touches, from any screen, and waits just until its room exists.
    void enterLevel(int level);

private:
    Stage stage_;
    HeadlessDevice device_;
    shell::Mainclass shell_;
};

}  // namespace doors
