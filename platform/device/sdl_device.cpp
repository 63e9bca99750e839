#include "platform/device/sdl_device.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "platform/store/data_folder.h"
#include "platform/store/file_store.h"

namespace doors::platform {

namespace {

/// SDL holds some screen savers off only while it is asked for events now and then.
constexpr Millis longestSleep = 15s;

bool isBackKey(const SDL_KeyboardEvent& key) {
    return !key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

}  // namespace

SdlDevice::SdlDevice(Stage& stage, std::span<const File> files)
    : stage_(stage),
      files_(files),
      window_("Thirteen Doors"),
      pointer_(stage),
      focus_(stage),
      advertising_(stage, focus_) {}

// The loop

void SdlDevice::run() {
    start_ = Clock::now() - stage_.now();
    while (running_) {
        advanceStage();
        const Clock::time_point wakeUp = showStage();
        // This really sleeps, as long as no joystick or sensor is opened: for those SDL polls every millisecond.
        const Millis sleep = std::max(std::chrono::ceil<Millis>(wakeUp - Clock::now()), 0ms);
        SDL_Event event;
        if (!running_ || !SDL_WaitEventTimeout(&event, static_cast<int>(sleep.count()))) continue;
        do {
            advanceStage();
            handle(event);
        } while (running_ && SDL_PollEvent(&event));
    }
}

void SdlDevice::advanceStage() {
    stage_.advanceTo(std::chrono::floor<Millis>(Clock::now() - start_));
}

// Shows the stage, but no more often than the screen can. Returns when to look again if no input comes.
SdlDevice::Clock::time_point SdlDevice::showStage() {
    const Clock::time_point now = Clock::now();
    if (now < nextPicture_) return nextPicture_;
    if (window_.show(stage_) || stage_.tweening()) {
        // Counted from when this picture was due, so that late wake-ups do not add up.
        const Clock::duration period = window_.refreshPeriod();
        nextPicture_ = (now - nextPicture_ < period ? nextPicture_ : now) + period;
    }
    if (stage_.tweening()) return nextPicture_;
    // Idle time goes to drawing ahead, with a look at the input after each step.
    if (window_.drawAhead(stage_)) return now;
    const Millis latest = stage_.now() + longestSleep;
    return start_ + std::min(stage_.nextDue().value_or(latest), latest);
}

void SdlDevice::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return quit();
        case SDL_KEYDOWN:
            if (isBackKey(event.key)) backKey();
            return;
        case SDL_WINDOWEVENT:
            return handleWindowEvent(event.window.event);
        default:
            return pointer_.handle(event, window_.size());
    }
}

void SdlDevice::handleWindowEvent(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return window_.invalidate();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return focus_.setWindowFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            pointer_.letGo();
            return focus_.setWindowFocused(false);
        default:
            return;
    }
}

void SdlDevice::backKey() {
    if (!advertising_.closeInterstitial()) stage_.backKey();
}

// What the game asks for

std::string_view SdlDevice::file(std::string_view path) const {
    const auto found = std::ranges::find(files_, path, &File::path);
    if (found == files_.end()) throw Missing("no built-in file " + std::string(path));
    return found->bytes;
}

Store& SdlDevice::openStore(std::string_view name) {
    std::unique_ptr<Store>& store = stores_[std::string(name)];
    if (store) return *store;
    // Where SDL_GetPrefPath() would put it; but that gives no path while the folder cannot be made.
    if (const auto folder = dataFolder("thirteen-doors")) {
        store = std::make_unique<FileStore>(*folder, name);
    } else {
        std::clog << "store: there is no home folder, so progress is not saved\n";
        store = std::make_unique<UnsavedStore>();
    }
    return *store;
}

void SdlDevice::keepAwake() {
    SDL_DisableScreenSaver();
}

// SDL starts xdg-open with the address as its one argument, and does not wait for it.
void SdlDevice::openAddress(std::string_view address) {
    if (SDL_OpenURL(std::string(address).c_str()) != 0) {
        std::clog << "cannot open " << address << ": " << SDL_GetError() << '\n';
    }
}

}  // namespace doors::platform
