#include "real_game.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace doors {

namespace {

/// Longer than any fade or slide.
constexpr Millis timeToRest = 2s;
/// Leaves room for small things that never rest.
constexpr double allowedShareUnlike = 0.005;

}  // namespace

void RealGame::SetUp() {
    std::string folder = std::filesystem::temp_directory_path() / "doors-program-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    dataFolder_ = folder;
    program.emplace(std::vector<std::string>{"env", "--chdir=" + folder, "DISPLAY=" + screen.name(),
                                             "XDG_DATA_HOME=" + folder, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none",
                                             "DBUS_SESSION_BUS_ADDRESS=disabled:", GAME_PROGRAM});
    twin.finishLoading();
}

void RealGame::TearDown() {
    program.reset();
    std::filesystem::remove_all(dataFolder_);
}

void RealGame::click(std::string_view path) {
    const std::optional<Point> place = twin.stage().pointReaching(twin.clip(path));
    if (!place) throw std::runtime_error("no click reaches " + std::string(path));
    screen.click(*place);
    twin.tap(*place);
}

void RealGame::pressBack() {
    screen.pressKey("Escape");
    twin.stage().backKey();
}

testing::AssertionResult RealGame::catchesUp() {
    twin.wait(timeToRest);
    twinPainter_.paint(twin.stage());
    double unlike = 1;
    if (eventually([&] { return (unlike = shareOfPixelsUnlikeTheTwin()) <= allowedShareUnlike; })) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << unlike * 100 << " % of the screen is unlike the twin on " << twin.screen();
}

double RealGame::shareOfPixelsUnlikeTheTwin() const {
    constexpr std::uint32_t colourBits = 0xFFFFFF;
    const std::vector<std::uint32_t> real = screen.picture();
    auto seen = real.begin();
    double unlike = 0;
    for (std::ptrdiff_t y = 0; y < VirtualScreen::height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(twinPainter_.pixels() + y * twinPainter_.stride());
        for (int x = 0; x < VirtualScreen::width; ++x) unlike += ((row[x] ^ *seen++) & colourBits) != 0;
    }
    return unlike / static_cast<double>(real.size());
}

}  // namespace doors
