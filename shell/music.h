// The background music and its mute switch, which is not saved.
#pragma once

#include "shell/settings.h"
#include "stage/device.h"

namespace doors::shell {

class Music {
public:
    explicit Music(Device& device) : device_(device) {}

    /// Starts the track from its beginning, unless the player has muted it.
    void start() {
        stop();
        if (!pauseSoundVar_) device_.startMusic(settings::bgSound);
    }
    void stop() { device_.stopAllSound(); }

    bool muted() const { return pauseSoundVar_; }
    void setMuted(bool muted) {
        pauseSoundVar_ = muted;
        start();
    }

private:
    Device& device_;
    bool pauseSoundVar_ = false;
};

}  // namespace doors::shell
