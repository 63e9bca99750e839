// The shell: the root clip, whose frames are the screens, and all that outlives a room.
#pragma once

#include <memory>
#include <vector>

#include "nature/random_number.h"
#include "rooms/framework/room.h"
#include "rooms/framework/room_host.h"
#include "shell/labels.h"
#include "shell/language_picker.h"
#include "shell/level_select.h"
#include "shell/level_timers.h"
#include "shell/music.h"
#include "shell/options_panel.h"
#include "shell/saved_progress.h"
#include "shell/screens.h"
#include "stage/device.h"
#include "stage/stage.h"

namespace doors::shell {

class Mainclass : private rooms::RoomHost {
public:
    /// Puts the game on the stage, on its loading screen. It must live as long as the stage is given events.
    Mainclass(Stage& stage, Device& device, std::vector<const rooms::RoomPlan*> rooms, nature::RandomSource random);
    Mainclass(const Mainclass&) = delete;
    Mainclass& operator=(const Mainclass&) = delete;

    /// The label of the screen shown; empty while loading.
    std::string_view screen() const { return root().label(); }
    /// The level being played or last played.
    int lev() const { return lev_; }
    /// The room being played, or null.
    rooms::Room* bgClip() const { return bgClip_.lock().get(); }
    const Progress& progress() const { return progress_; }

private:
    // For the rooms
    void startTimer(int level) override { timers_.start(level); }
    void scoreFunc(int level) override { timers_.scoreFunc(level); }
    void incFunc() override { saved_.incFunc(lev_); }
    void interAdFun() override;
    void coverOptions(bool covered) override { root().child("ophide").setVisible(covered); }
    void hideOptions() override { root().child("options").setVisible(false); }
    void lockOptions() override { options_.lock(); }
    void showScreen(std::string_view label) override { root().gotoAndStop(label); }

    Clip& root() const { return stage_.root(); }
    void initFun2();
    void prepareRoot(Clip& root);
    Behaviour behaviourOf(std::string_view className);

    // The screens' entry scripts
    void enterTitleMenu();
    void enterLevelSelect();
    void enterRoom();
    void enterLevelScore();
    void enterTotalScore();
    void enterClosingScreen();

    void bind(std::string_view button, Input input, void (Mainclass::*handler)());
    void linkToGamePage(std::string_view button);
    void setUpRateButton();
    void startFunc();
    void removeEventFun();

    // The moves between the screens
    void playfun() { showScreen(screens::levelpage); }
    void levelSelected(int level);
    void nextfunc() { showScreen(screens::levelpage); }
    void nextfunc1() { showScreen(screens::compage); }
    void againfunc();
    void levelFun() { showScreen(screens::levelpage); }

    void handleKeys();
    void onActivate();
    void onDeactivate();

    Stage& stage_;
    Device& device_;
    nature::RandomSource random_;

    int lev_ = 1;
    std::weak_ptr<rooms::Room> bgClip_;
    bool heedsFocus_ = false;  ///< from the title menu until the total score

    Progress progress_;
    SavedProgress saved_;
    LevelTimers timers_;
    Music music_;
    Labels labels_;
    LanguagePicker picker_;
    LevelSelect levelSelect_;
    OptionsPanel options_;
};

}  // namespace doors::shell
