// The one looping track.
#pragma once

#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

namespace doors::platform {

/// Opens the sound device at the first play, in the background, since a sound server can be slow to answer.
/// Without a device it stays silent.
class Music {
public:
    Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    ~Music();

    /// Loops an Ogg Vorbis file from its beginning, in place of what was playing. The bytes must outlive the music.
    void play(std::string_view file);
    void stop() { play({}); }

private:
    class Mixer;

    void open();

    std::mutex mutex_;
    std::string_view wanted_;
    std::unique_ptr<Mixer> mixer_;  ///< null until the device is open
    std::jthread opener_;
};

}  // namespace doors::platform
