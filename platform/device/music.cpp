#include "platform/device/music.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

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

Music::Music() = default;
Music::~Music() = default;

void Music::play(std::string_view file) {
    const std::scoped_lock lock(mutex_);
    wanted_ = file;
    if (mixer_) {
        mixer_->play(file);
    } else if (!file.empty() && !opener_.joinable()) {
        opener_ = std::jthread([this] {
            open();
            SDL_TLSCleanup();  // SDL does this only for threads of its own
        });
    }
}

void Music::open() {
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, channels, bufferFrames, nullptr, /*allowed_changes=*/0) != 0) {
        std::clog << "music: playing without sound: " << Mix_GetError() << '\n';
        return;
    }
    const std::scoped_lock lock(mutex_);
    mixer_ = std::make_unique<Mixer>();
    mixer_->play(wanted_);
}

}  // namespace doors::platform
