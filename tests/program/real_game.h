// The fixture for playing the real program.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/pictures/painter.h"
#include "process.h"
#include "tools/headless/headless_game.h"
#include "virtual_screen.h"

namespace doors {

/// Runs the program on a virtual screen, with an empty data folder and no sound device. A windowless twin gets the
/// same input: it tells where to click, and what the screen must come to show.
class RealGame : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Clicks the clip with that path from the root.
    void click(std::string_view path);
    void pressBack();
    /// Lets the twin come to rest, then waits until the real screen shows the same.
    testing::AssertionResult catchesUp();

    VirtualScreen screen;
    HeadlessGame twin;
    std::optional<Process> program;

private:
    double shareOfPixelsUnlikeTheTwin() const;

    std::filesystem::path dataFolder_;
    platform::Painter twinPainter_{VirtualScreen::width, VirtualScreen::height};
};

}  // namespace doors
