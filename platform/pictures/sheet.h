// Pictures of stages side by side, each with a caption, for looking at many at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/pictures/painter.h"

namespace doors::platform {

class Bitmap;

class Sheet {
public:
    Sheet(int columns, int cellWidth);

    /// Paints the stage as it is now. The outlines are in stage units.
    void add(const Stage& stage, const std::string& caption, const std::vector<Box>& outlines = {});
    /// Throws on failure.
    void writePng(const std::string& path) const;

private:
    int columns_;
    Painter painter_;
    std::vector<std::shared_ptr<Bitmap>> cells_;
};

}  // namespace doors::platform
