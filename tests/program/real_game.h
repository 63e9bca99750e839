// The fixture for playing the real program.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/pictures/painter.h"
#include "tools/headless/headless_game.h"
#include "tools/screen/process.h"
#include "tools/screen/virtual_screen.h"

namespace doors {

/// Runs the program on a virtual screen, with an empty data folder and no sound device. A windowless twin gets the
/// same input: it tells where to click, and what the screen must come to show.
class RealGame : public testing::Test {
public:
    /// Not the stage's proportions, so that the stretching is tried too.
    static constexpr int width = 1024;
    static constexpr int height = 768;

    /// With these settings of the environment besides, such as "SDL_AUDIODRIVER=alsa".
    explicit RealGame(const std::vector<std::string>& environment = {});

    /// Clicks the clip with that path from the root.
    void click(std::string_view path);
    void pressBack();
    /// Lets the twin come to rest, then waits until the real screen shows the same.
    testing::AssertionResult catchesUp();
    /// The share of pixels in which a part of the real picture differs from an equally large part of the twin's.
    double shareUnlike(const std::vector<std::uint32_t>& real, const Box& onScreen, const Box& onTwin);

    ScratchFolder data;
    VirtualScreen screen{width, height};
    Process program;
    HeadlessGame twin;

private:
    platform::Painter twinPainter_{width, height};
};

}  // namespace doors
