#include "platform/device/music.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>
#include <mutex>
#include <thread>

namespace doors::platform {

namespace {

/// The rate of the game's music, which then needs no resampling.
constexpr int sampleRate = 44100;
constexpr int channels = 2;
/// About a tenth of a second: few wake-ups, and muting still feels prompt.
constexpr int bufferFrames = 4096;

}  // namespace

/// The open sound device.
class Music::Mixer {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() {
        track_.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void play(std::string_view file) {
        track_.reset();  // which halts it
        if (file.empty()) return;
        SDL_RWops* bytes = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
        track_.reset(Mix_LoadMUSType_RW(bytes, MUS_OGG, /*freesrc=*/SDL_TRUE));
        constexpr int forEver = -1;
        if (!track_ || Mix_PlayMusic(track_.get(), forEver) != 0) std::clog << "music: " << Mix_GetError() << '\n';
    }

private:
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> track_{nullptr, Mix_FreeMusic};
};

/// What the music and its opener share. It lives as long as either of them.
struct Music::Shared {
    std::mutex mutex;
    std::string_view wanted;
    std::unique_ptr<Mixer> mixer;  ///< null until the device is open
    bool opening = false;
    bool ended = false;  ///< the music has gone
};

Music::Music() : shared_(std::make_shared<Shared>()) {}

Music::~Music() {
    const std::scoped_lock lock(shared_->mutex);
    shared_->ended = true;
    shared_->mixer.reset();
}

void Music::play(std::string_view file) {
    const std::scoped_lock lock(shared_->mutex);
    shared_->wanted = file;
    if (shared_->mixer) {
        shared_->mixer->play(file);
    } else if (!file.empty() && !shared_->opening) {
        shared_->opening = true;
        std::thread([shared = shared_] {
            open(*shared);
            SDL_TLSCleanup();  // SDL does this only for threads of its own
        }).detach();
    }
}

void Music::open(Shared& shared) {
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, channels, bufferFrames, nullptr, /*allowed_changes=*/0) != 0) {
        std::clog << "music: playing without sound: " << Mix_GetError() << '\n';
        return;
    }
    const std::scoped_lock lock(shared.mutex);
    // Too late: the game is ending, and SDL closes the device with the rest.
    if (shared.ended) return;
    shared.mixer = std::make_unique<Mixer>();
    shared.mixer->play(shared.wanted);
}

}  // namespace doors::platform
