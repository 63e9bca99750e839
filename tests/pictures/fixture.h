// A stage on a few lines of SVG. The tests of the stage use it too.
#pragma once

#include <string>
#include <vector>

#include "platform/pictures/svg_pictures.h"
#include "stage/stage.h"

namespace doors {

/// `drawing` is the inside of the root's picture, in test/root.svg; `common` is the inside of common/shared.svg.
class Fixture {
public:
    explicit Fixture(const std::string& drawing, const std::string& common = "")
        : own_("<svg><g id='root'>" + drawing + "</g></svg>"), common_("<svg>" + common + "</svg>") {}

    const Symbol& symbol(std::string_view id = "root") { return pictures_.get("test", id); }
    Clip& start(ClassTable classes = {}) {
        return stage.setRoot(symbol(), [&classes](Clip& root) { root.setClasses(classes); });
    }
    void tap(Point at) {
        stage.pointerDown(at);
        stage.pointerUp(at);
    }

private:
    std::string own_;
    std::string common_;
    std::vector<File> files_{{"common/shared.svg", common_}, {"test/root.svg", own_}};
    platform::SvgPictures pictures_{files_};

public:
    Stage stage{pictures_};
};

}  // namespace doors
