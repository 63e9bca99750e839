/*
 * Collects painted stages as captioned pictures and lays them out as a grid in one PNG. add()
 * renders through the single painter, so the cells share one size, and puts the pixels below a
 * caption strip with the outlines on top. writePng() relies on that size to place cells by their
 * index, and throws if nothing was added before.
 */
#include "platform/pictures/sheet.h"

#include <cstring>
#include <stdexcept>

#include "platform/pictures/bitmap.h"
#include "platform/pictures/text.h"

namespace doors::platform {

namespace {
constexpr int captionHeight = 20;
constexpr int gap = 4;
}  // namespace

Sheet::Sheet(int columns, int cellWidth)
    : columns_(columns),
      painter_(cellWidth, static_cast<int>(std::lround(cellWidth * stageBox.height / stageBox.width))) {}

void Sheet::add(const Stage& stage, const std::string& caption, const std::vector<Box>& outlines) {
    painter_.paint(stage);
    const PixelBox picture{0, captionHeight, painter_.width(), painter_.height()};
    const Bitmap& cell = *cells_.emplace_back(std::make_shared<Bitmap>(picture.width, picture.bottom()));
    // One block copy fills the rows under the caption, so the painter's stride must equal the
    // bitmap's.
    std::memcpy(cell.row(picture.y), painter_.pixels(), cell.bytes() - captionHeight * cell.stride());
    drawText(Canvas(cell), {{gap, 0, picture.width - 2.0 * gap, captionHeight},
                            caption,
                            {.size = 14, .colour = 0xFFFFFF, .align = TextFormat::Align::left, .cutOff = true}});

    const Canvas canvas(cell, picture);
    const double scale = picture.width / stageBox.width;
    for (const Box& box : outlines) canvas.addRectangle(Matrix::scaling(scale, scale).map(box));
    // The preserving stroke keeps the path for the second one, which lays a thin bright line over
    // a wider, half-transparent dark one.
    canvas.setColour(0x000000, 0.5);
    cairo_set_line_width(canvas, 3);
    cairo_stroke_preserve(canvas);
    canvas.setColour(0x3CFF6E);
    cairo_set_line_width(canvas, 1.2);
    cairo_stroke(canvas);
}

void Sheet::writePng(const std::string& path) const {
    if (cells_.empty()) throw std::runtime_error("no pictures for " + path);
    const int count = static_cast<int>(cells_.size());
    const int across = cells_.front()->width() + gap;
    const int down = cells_.front()->height();
    // The last column has no gap after it, and the rows are rounded up: 5 cells in 3 columns need
    // (5 + 3 - 1) / 3 = 2 rows.
    const Bitmap sheet(std::min(count, columns_) * across - gap, (count + columns_ - 1) / columns_ * down);
    const Canvas canvas(sheet);
    for (int i = 0; i < count; ++i) {
        canvas.setSource(*cells_[i], i % columns_ * across, i / columns_ * down);
        cairo_paint(canvas);
    }
    sheet.writePng(path);
}

}  // namespace doors::platform
