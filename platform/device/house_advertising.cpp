#include "platform/device/house_advertising.h"

namespace doors::platform {

void HouseAdvertising::showBanner(std::string_view /*unitId*/, const Box& place) {
    // It takes a moment to arrive, as any advertisement does. So the first picture need not wait for its font.
    stage_.overlay().after(fetchTime, [this, place] {
        Clip* shown = stage_.overlay().find("banner");
        (shown ? *shown : add("banner")).setPosition({place.x, place.y});
    });
}

void HouseAdvertising::fetchInterstitial(std::string_view /*unitId*/) {
    if (state_ != State::none) return;
    state_ = State::fetching;
    stage_.overlay().after(fetchTime, [this] { state_ = State::ready; });
}

void HouseAdvertising::showInterstitial() {
    if (state_ != State::ready) return;
    state_ = State::showing;
    // An event of its own, so that the game does not lose the focus in the middle of the handler that asked.
    stage_.overlay().after(0ms, [this] {
        Clip& interstitial = add("interstitial");
        interstitial.setTouchArea(stageBox);
        interstitial.on(Input::click, [this] { closeInterstitial(); });
        focus_.setCovered(true);
    });
}

bool HouseAdvertising::closeInterstitial() {
    Clip* interstitial = stage_.overlay().find("interstitial");
    if (!interstitial) return false;
    interstitial->remove();
    state_ = State::none;
    focus_.setCovered(false);
    return true;
}

Clip& HouseAdvertising::add(const std::string& id) {
    return stage_.overlay().addChild(stage_.pictures().get("ads", id), id);
}

}  // namespace doors::platform
