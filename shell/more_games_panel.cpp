#include "shell/more_games_panel.h"

#include "shell/settings.h"
#include "shell/store_links.h"

namespace doors::shell {

namespace {

constexpr double rowHeight = 162;

// A step starts only between the limits. One that starts beyond a `last` value is the last, and hides its arrow.
constexpr double upLimit = -1000;
constexpr double lastUpStep = -900;
constexpr double downLimit = 1030;
constexpr double lastDownStep = 1000;

void pulse(Clip& arrow) {
    arrow.tween({.scale = 1.2}, 500ms, [&arrow] {
        arrow.tween({.scale = 1}, 500ms, [&arrow] { arrow.after(200ms, [&arrow] { pulse(arrow); }); });
    });
}

}  // namespace

MoreGamesPanel::MoreGamesPanel(Clip& panel, Device& device) : panel_(panel) {
    Clip& up = panel.child("up_mc");
    Clip& down = panel.child("down_mc");
    up.on(Input::press, [this] { upFun(); });
    down.on(Input::press, [this] { downFun(); });
    pulse(up);
    pulse(down);
    down.setVisible(false);

    int link = 0;
    for (const std::string_view address : settings::linkArray) {
        makeLink(panel.child("clip_mc.link", ++link), device, address, Input::press);
    }
    panel.child("close_mc").on(Input::press, [this] { close(); });
}

void MoreGamesPanel::upFun() {
    const double y = panel_.child("clip_mc").position().y;
    if (y > upLimit && !movePanVar_) {
        panel_.child("down_mc").setVisible(true);
        scrollTo(y - rowHeight);
        if (y < lastUpStep) panel_.child("up_mc").setVisible(false);
    }
}

void MoreGamesPanel::downFun() {
    const double y = panel_.child("clip_mc").position().y;
    if (y < downLimit && !movePanVar_) {
        panel_.child("up_mc").setVisible(true);
        scrollTo(y + rowHeight);
        if (y > lastDownStep) panel_.child("down_mc").setVisible(false);
    }
}

void MoreGamesPanel::scrollTo(double y) {
    movePanVar_ = true;
    panel_.child("clip_mc").tween({.y = y}, 500ms, [this] { movePanVar_ = false; });
}

// Once out of sight it goes for good, so that its pulsing arrows let the stage rest.
void MoreGamesPanel::close() {
    panel_.tween({.y = 1500}, 700ms, [this] { panel_.remove(); });
}

}  // namespace doors::shell
