// The real shell on its real pictures, with a tiny room behind each of the 13 doors.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "shell/settings.h"
#include "tools/headless/headless_game.h"

namespace doors::shell {

/// Each test starts on the title menu, with an empty store.
class Shell : public testing::Test {
protected:
    /// From taking the exit to the score screen. The score is taken half way.
    static constexpr Millis winTime = 200ms;
    /// From taking the slow exit to the start of the room-won sequence.
    static constexpr Millis slowExitTime = 1s;

    Shell() { restart({}); }

    /// Starts the game anew on that record.
    void restart(MemoryStore::Record record);
    /// Starts the game anew on what it has flushed.
    void restart() { restart(store->flushed()); }

    Clip& clip(std::string_view path) const { return game->clip(path); }
    std::string label(std::string_view path) const { return clip(path).child("txt").text(); }
    int seconds(int level) { return game->shell().progress().result(level).timeCount; }

    void chooseLanguage(int number);
    void enter(int level) { game->enterLevel(level); }
    void openOptions();
    void takeExit(std::string_view exit = "exit");
    /// Wins the level after that time in its room, and waits for the score screen.
    void play(int level, Millis time);
    void enterClosingScreen();
    /// From the title menu through every screen and dialog, calling `look` at each.
    void tour(const std::function<void(const std::string& sight)>& look);
    /// Taps the button, and gives the address that this has opened.
    std::string openedBy(std::string_view button);

    std::optional<MemoryStore> store;
    std::optional<HeadlessGame> game;
};

}  // namespace doors::shell
