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

TEST(Program, SaysInOneLineThatThereIsNoDisplay) {
    const ScratchFolder folder;
    const auto errors = folder.path() / "errors";
    for (const char* setting : {"DISPLAY=", "SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
        Process program({"env", "--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER",
                         "DBUS_SESSION_BUS_ADDRESS=disabled:", setting, GAME_PROGRAM},
                        errors);
        EXPECT_EQ(program.exitStatus(), 1) << setting;
        EXPECT_EQ((std::ostringstream() << std::ifstream(errors).rdbuf()).str(),
                  "thirteen-doors: no display: start the game from a graphical desktop\n");
    }
}

}  // namespace
}  // namespace doors
