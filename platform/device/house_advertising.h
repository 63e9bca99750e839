// An advertising service without a network: the game's own banner and interstitial, from assets/ads/.
#pragma once

#include "platform/device/focus.h"
#include "stage/device.h"
#include "stage/stage.h"

namespace doors::platform {

/// Shows the same pictures for every unit id, on the stage's overlay.
class HouseAdvertising final : public Advertising {
public:
    static constexpr Millis fetchTime = 800ms;

    HouseAdvertising(Stage& stage, Focus& focus) : stage_(stage), focus_(focus) {}

    void showBanner(std::string_view unitId, const Box& place) override;
    bool interstitialReady() const override { return state_ == State::ready; }
    void showInterstitial() override;
    void fetchInterstitial(std::string_view unitId) override;

    /// As a tap on it does. False if none is showing.
    bool closeInterstitial();

private:
    enum class State { none, fetching, ready, showing };

    Clip& add(const std::string& id);

    Stage& stage_;
    Focus& focus_;
    State state_ = State::none;
};

}  // namespace doors::platform
