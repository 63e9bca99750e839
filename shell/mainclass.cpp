/*
 * Joins the parts of the shell and runs a script for each screen. The screens are labelled frames
 * of one root clip: prepareRoot() ties each label to an enter function, and buttons, rooms and the
 * options panel move on by showing another label. The number of the level, lev_, and the progress
 * are shared by the screens, so both must be up to date before the label changes.
 */
#include "shell/mainclass.h"

#include "shell/exit_dialog.h"
#include "shell/preloader.h"
#include "shell/settings.h"
#include "shell/store_links.h"

namespace doors::shell {

// Members are built in the order of their declaration in the class. progress_ and lev_ stand
// before the parts that are given references to them, and must stay there.
Mainclass::Mainclass(Stage& stage, Device& device, std::vector<const rooms::RoomPlan*> rooms,
                     nature::RandomSource random)
    : stage_(stage),
      device_(device),
      random_(std::move(random)),
      saved_(device.openStore(settings::storeName), progress_),
      timers_(stage, progress_),
      music_(device),
      labels_(device, progress_, lev_),
      picker_(progress_, saved_, labels_),
      levelSelect_(progress_, std::move(rooms), [this](int level) { levelSelected(level); }),
      options_(device, *this, timers_, music_) {
    device_.advertising().showBanner(settings::bannerID, bannerBox);
    initFun2();
    stage_.onBackKey([this] { handleKeys(); });
    stage_.onFocus([this](bool focused) { focused ? onActivate() : onDeactivate(); });
    // The callback gets the new root, so that its classes and frame scripts can be set on it.
    stage_.setRoot(stage_.pictures().get("shell", "Mainclass"), [this](Clip& root) { prepareRoot(root); });
}

void Mainclass::initFun2() {
    device_.keepAwake();
    device_.enterFullScreen();
}

void Mainclass::prepareRoot(Clip& root) {
    root.setClasses([this](std::string_view className) { return behaviourOf(className); });
    root.onFrame(root.frameOf(screens::playPage), [this] { enterTitleMenu(); });
    root.onFrame(root.frameOf(screens::levelpage), [this] { enterLevelSelect(); });
    root.onFrame(root.frameOf(screens::addlevel), [this] { enterRoom(); });
    root.onFrame(root.frameOf(screens::escapepage), [this] { enterLevelScore(); });
    root.onFrame(root.frameOf(screens::scorepage), [this] { enterTotalScore(); });
    root.onFrame(root.frameOf(screens::compage), [this] { enterClosingScreen(); });
    root.child("stopPanel").setVisible(false);
}

Behaviour Mainclass::behaviourOf(std::string_view className) {
    if (className == "PreloaderClass") return [this](Clip& clip) { clip.attach<PreloaderClass>(clip, device_); };
    if (className == "ExitDialog") return [this](Clip& dialog) { startExitDialog(dialog, device_); };
    // An empty behaviour counts as false, so a class that is no label goes on to the store links.
    if (Behaviour label = labels_.behaviour(className)) return label;
    return storeLinkBehaviour(className, device_);
}

// The screens

void Mainclass::enterTitleMenu() {
    root().stop();
    picker_.startfunloc(root());
    bind("play_btn", Input::press, &Mainclass::playfun);
    setUpRateButton();
    // The track begins again at each return to this menu, unless it is muted.
    music_.start();
    timers_.gamePauseVar = false;
    // From here on, losing the focus stops the music and holds the timers.
    heedsFocus_ = true;
}

void Mainclass::enterLevelSelect() {
    linkToGamePage("more_btn");
    levelSelect_.enter(root());
}

void Mainclass::enterRoom() {
    coverOptions(false);
    options_.enter(root(), lev_);
    // The room comes after options_.enter(), which clears the lock on the options. In the other
    // order, a lock set by the room as it starts would be lost.
    root().afterOnThisFrame(10ms, [this] { startFunc(); });
}

void Mainclass::enterLevelScore() {
    root().child("levelscore_txt").setText(std::to_string(progress_.result(lev_).gameScore));
    bind("nextbtnn", Input::press, &Mainclass::nextfunc);
    linkToGamePage("more_btn");
    setUpRateButton();
}

void Mainclass::enterTotalScore() {
    // The totals are summed afresh from the stored results at each entry.
    const Totals totals = totalScrCalculation(progress_);
    root().child("totaltime_mc").setText(timeText(totals.overallTime));
    root().child("totalscore_mc").setText(std::to_string(totals.overallScore));
    bind("nextbtnn1", Input::press, &Mainclass::nextfunc1);
    linkToGamePage("more_btn");
    setUpRateButton();
    removeEventFun();
}

void Mainclass::enterClosingScreen() {
    bind("Again_btn", Input::press, &Mainclass::againfunc);
    bind("level_btn", Input::click, &Mainclass::levelFun);
    for (const auto button : {"more_btn", "rate_btn"}) linkToGamePage(button);
    for (const auto button : {"try_btn", "try_btn2"})
        root().child(button).on(Input::click, [this] { tryFun(device_); });
    setUpRateButton();
    for (const auto box : {"box1", "box2", "box3"}) makeCheckBox(root().child(box));
}

// Takes a member function, so that a screen can name its handler in one line. The stored handler
// keeps `this`.
void Mainclass::bind(std::string_view button, Input input, void (Mainclass::*handler)()) {
    root().child(button).on(input, [this, handler] { (this->*handler)(); });
}

void Mainclass::linkToGamePage(std::string_view button) {
    root().child(button).on(Input::click, [this] { rateFun(device_); });
}

void Mainclass::setUpRateButton() {
    linkToGamePage("Rate_mc");
    labels_.showRate(root());
}

void Mainclass::startFunc() {
    // roomOf() must not give null here. The level select makes a tile answer only if its level has
    // a room, so a level picked there has one. bgClip_ is a weak pointer and does not keep the
    // room alive; bgClip() gives null once it has gone.
    bgClip_ = rooms::Room::create(root().child("cont_mc"), *levelSelect_.roomOf(lev_), *this, random_);
}

// The game is over: it heeds the focus no more, and asks to be rated.
void Mainclass::removeEventFun() {
    // Cleared before the page is asked for: if opening it takes the focus away, onDeactivate()
    // does nothing and the music plays on.
    heedsFocus_ = false;
    rateFun(device_);
}

void Mainclass::levelSelected(int level) {
    // Set before the screen changes, because enterRoom() and startFunc() read it.
    lev_ = level;
    showScreen(screens::addlevel);
}

void Mainclass::againfunc() {
    saved_.final_refresh();
    showScreen(screens::playPage);
}

// The device

void Mainclass::interAdFun() {
    Advertising& advertising = device_.advertising();
    // If no advertisement is ready, this call only asks for one and shows nothing; a later call
    // can show it.
    if (advertising.interstitialReady()) {
        advertising.showInterstitial();
    } else {
        advertising.fetchInterstitial(settings::fullID);
    }
}

// The loading screen has no exit dialog.
void Mainclass::handleKeys() {
    if (Clip* dialog = root().find("gamesClose_mc")) showExitDialog(*dialog);
}

void Mainclass::onDeactivate() {
    if (!heedsFocus_) return;
    music_.stop();
    timers_.gamePauseVar = true;
}

// A pause ends when the focus returns, even if the shell has stopped heeding the focus since.
void Mainclass::onActivate() {
    // With neither set, nothing was paused, and start() would only throw the track back to its
    // beginning.
    if (!heedsFocus_ && !timers_.gamePauseVar) return;
    music_.start();
    timers_.gamePauseVar = false;
}

}  // namespace doors::shell
