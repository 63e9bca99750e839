// The panel that slides over a running room, and the button that opens it.
#pragma once

#include "rooms/framework/room_host.h"
#include "shell/level_timers.h"
#include "shell/music.h"

namespace doors::shell {

class OptionsPanel {
public:
    OptionsPanel(Device& device, rooms::RoomHost& host, LevelTimers& timers, Music& music)
        : device_(device), host_(host), timers_(timers), music_(music) {}

    /// Sets the button and the closed panel up, for a visit to level `lev`.
    void enter(Clip& root, int lev);
    /// The button opens the panel no more, and an open panel leaves the room no more, until the next visit.
    void lock() { locked_ = true; }

private:
    void optionsFunc(const Clip& root, int lev);
    void closeOptionsPanel(const Clip& root);
    void walkFun(int lev) const;
    void menuFunc() const;
    void optionsLevSel() const;
    void muteFunc(Clip& sound);
    void showMuteState(Clip& sound) const;
    void holdRoom(const Clip& root, bool held);

    Device& device_;
    rooms::RoomHost& host_;
    LevelTimers& timers_;
    Music& music_;
    bool locked_ = false;
};

}  // namespace doors::shell
