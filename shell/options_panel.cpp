/*
 * Slides the options panel in and out over a room and handles its buttons. While the panel is
 * open, holdRoom() keeps the level's timer held and the `stopPanel` clip visible; closing the
 * panel or leaving the screen releases both. Opening the panel and leaving for another screen are
 * refused once the options are locked.
 */
#include "shell/options_panel.h"

#include "shell/screens.h"
#include "shell/settings.h"

namespace doors::shell {

namespace {

// Both places share the same x, so the panel moves straight down by 700 to open and back up to
// close.
constexpr TweenTarget openPlace{.x = 600, .y = 350};
constexpr TweenTarget closedPlace{.x = 600, .y = -350};
constexpr Millis slideTime = 500ms;

}  // namespace

void OptionsPanel::enter(Clip& root, int lev) {
    // A lock left by the room before must not carry over into this one.
    locked_ = false;
    root.child("options").on(Input::click, [this, &root, lev] { optionsFunc(root, lev); });
    // However the screen is left, even by a room that is won under the open panel.
    root.child("optionsPanel").onRemoved([this, &root] { holdRoom(root, false); });
}

void OptionsPanel::optionsFunc(const Clip& root, int lev) {
    // The lock may also come while the panel is open, so menuFunc() and optionsLevSel() test it
    // again. Closing, muting and the walkthrough still work then.
    if (locked_) return;
    host_.interAdFun();
    holdRoom(root, true);
    Clip& panel = root.child("optionsPanel");
    panel.tween(openPlace, slideTime);

    panel.child("closeOp").on(Input::click, [this, &root] { closeOptionsPanel(root); });
    panel.child("menuBtn").on(Input::click, [this] { menuFunc(); });
    panel.child("levelSelectBtn").on(Input::click, [this] { optionsLevSel(); });
    panel.child("walk_mc").on(Input::click, [this, lev] { walkFun(lev); });
    Clip& sound = panel.child("sound");
    sound.on(Input::click, [this, &sound] { muteFunc(sound); });
    showMuteState(sound);
}

void OptionsPanel::closeOptionsPanel(const Clip& root) {
    holdRoom(root, false);
    root.child("optionsPanel").tween(closedPlace, slideTime);
}

void OptionsPanel::walkFun(int lev) const {
    // Level 1 is index 0; at() throws for a level beyond the list.
    device_.openAddress(settings::walkthroughs.at(static_cast<std::size_t>(lev - 1)));
}

void OptionsPanel::menuFunc() const {
    if (locked_) return;
    host_.showScreen(screens::playPage);
}

void OptionsPanel::optionsLevSel() const {
    if (locked_) return;
    host_.showScreen(screens::levelpage);
}

void OptionsPanel::muteFunc(Clip& sound) {
    // setMuted() also restarts or silences the track, so sound that is turned on again plays from
    // the beginning.
    music_.setMuted(!music_.muted());
    showMuteState(sound);
}

void OptionsPanel::showMuteState(Clip& sound) const {
    sound.gotoAndStop(music_.muted() ? "muted" : "playing");
}

void OptionsPanel::holdRoom(const Clip& root, bool held) {
    timers_.optionsVar = held;
    root.child("stopPanel").setVisible(held);
}

}  // namespace doors::shell
