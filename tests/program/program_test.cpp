/*
 * Plays the built program in its own process and judges it by its picture, its exit status and its
 * error output. The RealGame tests send each click or key to the program and to the twin alike.
 * They call catchesUp before the next input, since the twin's state decides where to click and the
 * program must have reached it too. The last test starts the program without that fixture.
 */
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "tests/program/real_game.h"

namespace doors {
namespace {

TEST_F(RealGame, GoesFromTheTitleToTheLevelSelectAndQuitsByBackAndYes) {
    ASSERT_TRUE(catchesUp());
    const auto title = screen.picture();

    click("play_btn");
    ASSERT_EQ(twin.screen(), "levelpage");
    ASSERT_TRUE(catchesUp());
    EXPECT_TRUE(screen.picture() != title);

    pressBack();
    ASSERT_TRUE(catchesUp());
    click("gamesClose_mc.yes_btn");
    EXPECT_EQ(program.exitStatus(), 0);
}

/// A sound device that never opens: ALSA's file output, on a pipe that nobody reads.
class HangingSoundDevice {
protected:
    HangingSoundDevice() {
        const std::filesystem::path pipe = folder_.path() / "pipe";
        // Opening a FIFO for writing blocks until a reader opens it, which is what makes the
        // device hang.
        if (mkfifo(pipe.c_str(), 0600) != 0) throw std::runtime_error("cannot make " + pipe.string());
        std::ofstream(config_) << "pcm.!default { type file; slave.pcm \"null\"; format \"raw\"; file \""
                               << pipe.string() << "\" }\n";
    }

    std::vector<std::string> environment() const {
        return {"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=/usr/share/alsa/alsa.conf:" + config_.string()};
    }

private:
    ScratchFolder folder_;
    std::filesystem::path config_ = folder_.path() / "asound.conf";
};

// The device comes first among the bases: its folder and configuration must exist before
// RealGame's constructor starts the program.
class HangingSound : protected HangingSoundDevice, public RealGame {
protected:
    HangingSound() : RealGame(environment()) {}
};

TEST_F(HangingSound, YesQuitsWhileTheMusicIsStillWaitingForTheDevice) {
    ASSERT_TRUE(catchesUp());
    ASSERT_TRUE(twin.device().musicPlaying);
    pressBack();
    ASSERT_TRUE(catchesUp());
    click("gamesClose_mc.yes_btn");
    EXPECT_EQ(program.exitStatus(), 0);
}

TEST(Program, SaysInOneLineThatThereIsNoDisplay) {
    const ScratchFolder folder;
    const auto errors = folder.path() / "errors";
    for (const char* setting : {"DISPLAY=", "SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
        // env drops the inherited SDL_VIDEODRIVER before it applies the setting, so the order of
        // these words does no harm.
        Process program({"env", "--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER",
                         "DBUS_SESSION_BUS_ADDRESS=disabled:", setting, GAME_PROGRAM},
                        errors);
        EXPECT_EQ(program.exitStatus(), 1) << setting;
        // The whole file is compared, so a second line or leftovers of the previous run would
        // fail.
        EXPECT_EQ((std::ostringstream() << std::ifstream(errors).rdbuf()).str(),
                  "thirteen-doors: no display: start the game from a graphical desktop\n");
    }
}

}  // namespace
}  // namespace doors
