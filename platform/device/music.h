// The one looping track.
#pragma once

#include <memory>
#include <string_view>

namespace doors::platform {

/// Opens the sound device at the first play, in the background, since a sound server can be slow to answer, or never
/// answer at all. Without a device it stays silent. Its end never waits for the opening: the opener is left to the end
/// of the process, and touches nothing of the music that has gone.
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
    struct Shared;

    static void open(Shared& shared);

    std::shared_ptr<Shared> shared_;
};

}  // namespace doors::platform
