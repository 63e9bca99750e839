#include "shell/more_games_panel.h"

#include "shell/settings.h"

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

MoreGamesPanel::MoreGamesPanel(Clip& panel, Device& device) : panel_(panel), device_(device) {
    Clip& up = panel.child("up_mc");
    Clip& down = panel.child("down_mc");
    up.on(Input::press, [this] { upFun(); });
    down.on(Input::press, [this] { downFun(); });
    pulse(up);
    pulse(down);
    down.setVisible(false);

    for (int number = 1; number <= std::ssize(settings::linkArray); ++number) {
        Clip& link = panel.child("clip_mc.link", number);
        link.on(Input::press, [this, &link] { linkAddFun(link); });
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
    panel_.child("clip_mc").tween({.y = y}, 500ms, [this] { endPanFun(); });
}

void MoreGamesPanel::linkAddFun(const Clip& link) const {
    device_.openAddress(settings::linkArray.at(static_cast<std::size_t>(link.number() - 1)));
}

// Once out of sight it goes for good, so that its pulsing arrows let the stage rest.
void MoreGamesPanel::close() {
    panel_.tween({.y = 1500}, 700ms, [this] { panel_.remove(); });
}

}  // namespace doors::shell
