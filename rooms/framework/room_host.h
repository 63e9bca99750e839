// All that a room may ask of the shell around it.
#pragma once

#include <string_view>

namespace doors::rooms {

class RoomHost {
public:
    virtual ~RoomHost() = default;

    /// Starts the level's timer, in place of one that an earlier visit left running.
    virtual void startTimer(int level) = 0;
    /// Stops the level's timer and takes its score.
    virtual void scoreFunc(int level) = 0;
    /// Saves the progress.
    virtual void incFunc() = 0;
    /// Shows an interstitial if one is ready, else has one fetched.
    virtual void interAdFun() = 0;
    /// Shows or hides `ophide`, the cover over the options button.
    virtual void coverOptions(bool covered) = 0;
    /// Hides `options`, the options button, for the rest of this visit.
    virtual void hideOptions() = 0;
    /// The room is won: for the rest of this visit neither the options button nor an open panel leads anywhere.
    virtual void lockOptions() = 0;
    /// Leaves the room for "escapepage" or "scorepage".
    virtual void showScreen(std::string_view label) = 0;
};

}  // namespace doors::rooms
