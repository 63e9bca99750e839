#include "shell/store_links.h"

#include "shell/more_games_panel.h"
#include "shell/settings.h"

namespace doors::shell {

namespace {

void startBlink(Clip& clip) {
    clip.onFrame(2, [&clip] { clip.after(300ms, [&clip] { clip.gotoAndStop(1); }); });
}

}  // namespace

void makeLink(Clip& button, Device& device, std::string_view address, Input input) {
    button.on(input, [&device, address] { device.openAddress(address); });
}

Behaviour storeLinkBehaviour(std::string_view className, Device& device) {
    if (className == "hhyhhhncopy3_2470") {
        return [&device](Clip& panel) { panel.attach<MoreGamesPanel>(panel, device); };
    }
    if (className == "cdftghc_3228") {
        return [&device](Clip& promo) { makeLink(promo.child("escape_btn"), device, settings::makerSearch); };
    }
    if (className == "gbvfdgrft_2668") {
        return [&device](Clip& promo) { makeLink(promo, device, settings::promotedGame); };
    }
    if (className == "rghthy5t_53") return startBlink;
    return {};
}

}  // namespace doors::shell
