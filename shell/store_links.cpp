/*
 * Turns a class name into the behaviour that binds a promo's click to an address from the
 * settings, attaches the more-games panel, or makes a clip blink.
 */
#include "shell/store_links.h"

#include "shell/more_games_panel.h"
#include "shell/settings.h"

namespace doors::shell {

namespace {

void escapeFun(Device& device) {
    device.openAddress(settings::makerSearch);
}

void decorefun(Device& device) {
    device.openAddress(settings::promotedGame);
}

// Each arrival on frame 2 starts a delay that sends the clip back to frame 1. The delay belongs to
// the clip and goes when it is removed, so the captured reference stays good.
void startBlink(Clip& clip) {
    const auto hh = [&clip] { clip.gotoAndStop(1); };
    clip.onFrame(2, [&clip, hh] { clip.after(300ms, hh); });
}

}  // namespace

void rateFun(Device& device) {
    device.openAddress(settings::gamePage);
}

void tryFun(Device& device) {
    device.openAddress(settings::makerPage);
}

Behaviour storeLinkBehaviour(std::string_view className, Device& device) {
    if (className == "hhyhhhncopy3_2470") {
        return [&device](Clip& panel) { panel.attach<MoreGamesPanel>(panel, device); };
    }
    if (className == "cdftghc_3228") {
        return [&device](Clip& promo) { promo.child("escape_btn").on(Input::click, [&device] { escapeFun(device); }); };
    }
    if (className == "gbvfdgrft_2668") {
        return [&device](Clip& promo) { promo.on(Input::click, [&device] { decorefun(device); }); };
    }
    if (className == "rghthy5t_53") return startBlink;
    return {};
}

}  // namespace doors::shell
