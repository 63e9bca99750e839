// sheet LEVEL PREFIX [--touch]: paints a room's walkthrough into PREFIX-1.png, PREFIX-2.png and so on.
#include "platform/pictures/sheet.h"

#include <iostream>
#include <optional>
#include <set>

#include "tests/walkthroughs/tour.h"

namespace {

using namespace doors;
using namespace doors::walkthroughs;

// Plays through one level without a window and tiles its distinct sights into numbered PNG sheets.
// The tour drives the player, whose sight callback fingerprints the room, drops repeats and adds
// new pictures to the current sheet. A full sheet is written at once, and a partly filled one
// after the tour.
constexpr int columns = 3;
constexpr int cellWidth = 640;
constexpr int picturesPerSheet = 9;

/// Tells one sight from another: what stands where, on which frame, without the bar.
std::string fingerprint(const Clip& clip, const std::string& bar) {
    if (!clip.visible() || clip.name() == bar) return {};
    // Only the height counts, cut to a whole number: 120.2 and 120.9 match, and a purely sideways
    // move is no new sight.
    std::string print = clip.name() + numbered(":", clip.frame()) + numbered("@", static_cast<int>(clip.position().y));
    for (const Clip::Layer& layer : clip.layers()) {
        const bool inSight = layer.clip && layer.clip->box().overlaps(stageBox);
        if (inSight) print += fingerprint(*layer.clip, bar);
    }
    return print;
}

std::vector<Box> touchAreas(const Clip& room) {
    std::vector<Box> boxes;
    for (const Clip* clip : pressableClips(room)) {
        if (room.stage().pointReaching(*clip)) boxes.push_back(clip->box());
    }
    return boxes;
}

void paintSheets(int level, const std::string& prefix, bool outlined) {
    HeadlessGame game;
    Player player(game, level);
    std::optional<platform::Sheet> sheet;
    std::set<std::string> seen;
    int pictures = 0;
    const auto write = [&] {
        // Relies on the picture being counted already: the 9th gives 8 / 9 + 1 = 1, the 10th 9 / 9
        // + 1 = 2.
        const std::string path = numbered(prefix + "-", (pictures - 1) / picturesPerSheet + 1) + ".png";
        sheet->writePng(path);
        // Emptying it lets the next new sight start a fresh sheet and keeps the check after the
        // tour from writing this one twice.
        sheet.reset();
        std::cout << path << '\n';
    };

    player.onSight = [&](const std::string& caption) {
        const Clip& room = player.room().clip();
        if (!seen.insert(fingerprint(room, player.room().plan().names.bar)).second) return;
        if (!sheet) sheet.emplace(columns, cellWidth);
        sheet->add(game.stage(), caption, outlined ? touchAreas(room) : std::vector<Box>{});
        if (++pictures % picturesPerSheet == 0) write();
    };
    tour(player);
    if (sheet) write();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool outlined = arguments.size() == 3 && arguments[2] == "--touch";
    if (arguments.size() != 2 && !outlined) {
        std::cerr << "usage: sheet LEVEL PREFIX [--touch]\n";
        return 2;
    }
    try {
        // A level that is no number makes stoi throw, which ends in exit code 1; "12x" passes as
        // 12.
        paintSheets(std::stoi(arguments[0]), arguments[1], outlined);
    } catch (const std::exception& error) {
        std::cerr << "sheet: " << error.what() << '\n';
        return 1;
    }
}
