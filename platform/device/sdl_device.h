// The real device, on SDL2, and the loop that feeds a stage from it.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "assets/built_in.h"
#include "platform/device/focus.h"
#include "platform/device/house_advertising.h"
#include "platform/device/music.h"
#include "platform/device/pointer.h"
#include "platform/device/window.h"
#include "stage/device.h"
#include "stage/stage.h"

namespace doors::platform {

class SdlDevice final : public Device {
public:
    /// Opens the window. Throws std::runtime_error if there is no display.
    SdlDevice(Stage& stage, std::span<const File> files);

    /// Gives the stage its input and its time, and shows it, until the game quits or the window is closed.
    void run();

    std::string_view file(std::string_view path) const override;
    double loadedShare() const override { return 1; }  // all is built in
    Store& openStore(std::string_view name) override;
    Advertising& advertising() override { return advertising_; }
    void startMusic(std::string_view path) override { music_.play(file(path)); }
    void stopAllSound() override { music_.stop(); }
    void enterFullScreen() override { window_.enterFullScreen(); }
    void keepAwake() override;
    void openAddress(std::string_view address) override;
    void quit() override { running_ = false; }

private:
    using Clock = std::chrono::steady_clock;

    void advanceStage();
    Clock::time_point showStage();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int what);
    void backKey();

    Stage& stage_;
    std::span<const File> files_;
    Window window_;
    Music music_;  ///< after the window, which starts and ends SDL
    Pointer pointer_;
    Focus focus_;
    HouseAdvertising advertising_;
    std::map<std::string, std::unique_ptr<Store>, std::less<>> stores_;

    bool running_ = true;
    Clock::time_point start_;        ///< when the stage's clock read 0
    Clock::time_point nextPicture_;  ///< the screen takes no new picture before this
};

}  // namespace doors::platform
