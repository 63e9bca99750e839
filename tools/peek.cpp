// Paints drawings straight from the files in assets/, without behaviour. See docs/pictures.md.
#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/pictures/sheet.h"
#include "platform/pictures/svg_pictures.h"

namespace {

using namespace doors;

constexpr int singleWidth = 1280;
constexpr int sheetWidth = 1600;
// FilesOnDisk adds this backdrop to the drawings it reads, and addPicture makes it the root for
// requests with a scale.
constexpr File ground{"peek/ground.svg", R"(<svg><rect id="ground" width="1280" height="720" fill="#2a2240"/></svg>)"};

class FilesOnDisk {
public:
    explicit FilesOnDisk(const std::filesystem::path& root) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".svg") continue;
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            // The path is taken relative to the root, with forward slashes: with root "assets",
            // "assets/ads/a.svg" becomes "ads/a.svg".
            const std::string& path = texts_.emplace_back(entry.path().lexically_relative(root).generic_string());
            files_.push_back({path, texts_.emplace_back(bytes.str())});
        }
        // A directory iterator promises no order, so sorting makes the list the same on each run.
        std::ranges::sort(files_, {}, &File::path);
    }

    std::span<const File> files() const { return files_; }

private:
    // The entries in files_ only refer to these strings. A deque leaves its elements in place when
    // it grows at the end; a vector would move them and leave the entries dangling.
    std::deque<std::string> texts_;
    std::vector<File> files_{ground};
};

/// "PATH=FRAME", "=FRAME" or "PATH=off"
void showFrame(Clip& drawing, const std::string& word) {
    // The word is split at its first '='. "door=3" sends the child "door" to frame 3, while "=3"
    // has no path and so means the drawing itself.
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) throw std::runtime_error("'" + word + "' is neither PATH=FRAME nor @SCALE");
    Clip& clip = equals == 0 ? drawing : drawing.child(word.substr(0, equals));
    const std::string frame = word.substr(equals + 1);
    if (frame == "off") {
        clip.setVisible(false);
    } else if (!frame.empty() && frame.find_first_not_of("0123456789") == std::string::npos) {
        // Only a frame made wholly of digits is a number; anything else is passed on as text
        // below.
        clip.gotoAndStop(std::stoi(frame));
    } else {
        clip.gotoAndStop(frame);
    }
}

// Goes depth first. A hidden clip leaves out all that is inside it, but an unnamed one is only
// passed over itself, and its children are still outlined.
void collectOutlines(const Clip& holder, std::vector<Box>& outlines) {
    for (const Clip::Layer& layer : holder.layers()) {
        if (!layer.clip || !layer.clip->visible()) continue;
        if (!layer.clip->name().empty()) outlines.push_back(layer.clip->box());
        collectOutlines(*layer.clip, outlines);
    }
}

void addPicture(platform::Sheet& sheet, Pictures& pictures, const std::string& folder, const std::string& request,
                bool outlined) {
    std::istringstream words(request);
    std::string id;
    words >> id;

    // A fresh stage for each request keeps the frames and scale of one picture out of the next.
    Stage stage(pictures);
    if (request.find('@') != std::string::npos) stage.setRoot(pictures.get("peek", "ground"));
    // Each class name is answered with a function that does nothing, so no clip gets behaviour
    // from its class.
    stage.root().setClasses([](std::string_view) { return [](Clip&) {}; });
    Clip& drawing = stage.root().addChild(pictures.get(folder, id), id);
    for (std::string word; words >> word;) {
        if (word.starts_with('@')) {
            drawing.setScale(std::stod(word.substr(1)));
            drawing.setPosition(stageBox.centre());
        } else {
            showFrame(drawing, word);
        }
    }
    std::vector<Box> outlines;
    // This comes after all words have been applied, so the outlines fit the final frames and
    // scale, and parts turned off have none.
    if (outlined) collectOutlines(drawing, outlines);
    sheet.add(stage, request, outlines);
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> arguments;
    bool outlined = false;
    int columns = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--touch") {
            outlined = true;
        } else if (argument == "--columns" && i + 1 < argc) {
            columns = std::stoi(argv[++i]);
        } else {
            arguments.push_back(argument);
        }
    }
    if (arguments.size() < 3) {
        std::cerr
            << "usage: peek FOLDER OUT.png 'ID [=FRAME] [PATH=FRAME|off]... [@SCALE]'... [--touch] [--columns N]\n";
        return 2;
    }
    const auto requests = std::span(arguments).subspan(2);
    // Without a usable count, a single request gets one column 1280 wide, and several share two
    // columns of 1600 / 2 = 800 each.
    if (columns < 1) columns = requests.size() == 1 ? 1 : 2;

    // Declared before pictures, so that the files it hands over are still there when pictures is
    // destroyed.
    const FilesOnDisk disk(ASSETS_FOLDER);
    platform::SvgPictures pictures(disk.files());
    platform::Sheet sheet(columns, columns == 1 ? singleWidth : sheetWidth / columns);
    for (const std::string& request : requests) addPicture(sheet, pictures, arguments[0], request, outlined);
    sheet.writePng(arguments[1]);
} catch (const std::exception& error) {
    std::cerr << "peek: " << error.what() << '\n';
    return 1;
}
