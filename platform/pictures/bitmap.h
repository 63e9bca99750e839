// Pixels in memory, and drawing on them with Cairo.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/pictures/pixel_box.h"
#include "stage/symbol.h"

namespace doors::platform {

/// Premultiplied ARGB in native byte order, transparent at first.
class Bitmap {
public:
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelBox box() const { return {0, 0, width_, height_}; }
    int stride() const { return width_ * 4; }
    std::size_t bytes() const { return static_cast<std::size_t>(stride()) * static_cast<std::size_t>(height_); }
    std::uint32_t* row(int y) const { return pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_; }
    /// Without the alpha. Throws on failure.
    void writePng(const std::string& path) const;

private:
    int width_;
    int height_;
    std::unique_ptr<std::uint32_t[], void (*)(void*)> pixels_;
};

/// A Cairo context on a part of a bitmap, with the origin at that part's corner.
/// Canvases share no Cairo object, so threads can draw on different parts of one bitmap.
class Canvas {
public:
    Canvas(const Bitmap& bitmap, const PixelBox& part);
    explicit Canvas(const Bitmap& bitmap) : Canvas(bitmap, bitmap.box()) {}

    operator cairo_t*() const { return cairo_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(*this); }
    void transform(const Matrix& matrix) const;
    void setColour(Colour colour, double alpha = 1) const;
    void addRectangle(const Box& box) const { cairo_rectangle(*this, box.x, box.y, box.width, box.height); }
    void setSource(const Bitmap& bitmap, int x, int y) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

}  // namespace doors::platform
