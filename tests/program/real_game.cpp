/*
 * Starts the program on the virtual screen and keeps the twin in step with it. Input goes to both,
 * and the place of a click is asked of the twin, as the real program shows nothing but a picture.
 * catchesUp moves the twin on to rest, then compares the two pictures until few enough pixels
 * differ.
 */
#include "tests/program/real_game.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace doors {

namespace {

/// Longer than any fade or slide.
constexpr Millis timeToRest = 2s;
// Of the 1024 x 768 = 786432 pixels, up to 157 may differ.
constexpr double allowedShareUnlike = 0.0002;

// The size is rounded apart from the position, so that equally large boxes cover equally many
// pixels wherever they lie; shareUnlike relies on that.
platform::PixelBox pixelsOf(const Box& onStage) {
    const Box box = Matrix::scaling(RealGame::width / stageBox.width, RealGame::height / stageBox.height).map(onStage);
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return {whole(box.x), whole(box.y), whole(box.width), whole(box.height)};
}

std::vector<std::string> withSettings(std::vector<std::string> command, const std::vector<std::string>& environment) {
    // The settings go before the last word of the command, so the command must not be empty.
    command.insert(command.end() - 1, environment.begin(), environment.end());  // in place of the defaults
    return command;
}

}  // namespace

// data and screen are declared before program, so both are ready when the command is built from
// them.
RealGame::RealGame(const std::vector<std::string>& environment)
    : program(withSettings(screen.command(GAME_PROGRAM, data.path(), "none"), environment)) {
    twin.finishLoading();
}

void RealGame::click(std::string_view path) {
    // Fails before either game has the click, so the two stay in step.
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
    double unlike = 1;
    if (eventually(
            [&] { return (unlike = shareUnlike(screen.picture(), stageBox, stageBox)) <= allowedShareUnlike; })) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << unlike * 100 << " % of the screen is unlike the twin on " << twin.screen();
}

double RealGame::shareUnlike(const std::vector<std::uint32_t>& real, const Box& onScreen, const Box& onTwin) {
    twinPainter_.paint(twin.stage());
    const platform::PixelBox seen = pixelsOf(onScreen);
    const platform::PixelBox meant = pixelsOf(onTwin);
    // Drops the lowest two bits of each channel: 0x80 and 0x83 count as alike, 0x83 and 0x84 do
    // not.
    constexpr std::uint32_t colourBits = 0xFCFCFC;  // without those that rounding may change
    double unlike = 0;
    for (std::ptrdiff_t y = 0; y < seen.height; ++y) {
        const std::uint32_t* realRow = real.data() + (seen.y + y) * width + seen.x;
        // The stride is in bytes, so the row is found before the cast; the real picture has no
        // padding.
        const auto* twinRow =
            reinterpret_cast<const std::uint32_t*>(twinPainter_.pixels() + (meant.y + y) * twinPainter_.stride()) +
            meant.x;
        for (int x = 0; x < seen.width; ++x) unlike += ((realRow[x] ^ twinRow[x]) & colourBits) != 0 ? 1 : 0;
    }
    return unlike / (seen.width * seen.height);
}

}  // namespace doors
