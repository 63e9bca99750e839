/*
 * Owns zeroed pixel memory and wraps it in short-lived Cairo surfaces for drawing, for use as a
 * source and for writing PNG files. The surfaces borrow the pixels, so a bitmap must outlive the
 * drawing that uses it.
 */
#include "platform/pictures/bitmap.h"

#include <cstdlib>
#include <stdexcept>

namespace doors::platform {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface surfaceOn(const Bitmap& bitmap, const PixelBox& part, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    // The stride stays that of the whole bitmap, so rows of a part line up. In a bitmap 100 pixels
    // wide, a part at x = 10, y = 2 starts at pixel 210.
    auto* corner = reinterpret_cast<unsigned char*>(bitmap.row(part.y) + part.x);
    return {cairo_image_surface_create_for_data(corner, format, part.width, part.height, bitmap.stride()),
            cairo_surface_destroy};
}

}  // namespace

// The extra byte keeps the request above zero, since calloc may return null for an empty one,
// which would pass for a failure.
Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::uint32_t*>(std::calloc(bytes() + 1, 1)), std::free) {
    if (!pixels_) throw std::bad_alloc();
}

void Bitmap::writePng(const std::string& path) const {
    const auto status = cairo_surface_write_to_png(surfaceOn(*this, box(), CAIRO_FORMAT_RGB24).get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
    }
}

Canvas::Canvas(const Bitmap& bitmap, const PixelBox& part)
    : cairo_(cairo_create(surfaceOn(bitmap, part).get()), cairo_destroy) {}

void Canvas::transform(const Matrix& m) const {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
    cairo_transform(*this, &matrix);
}

void Canvas::setColour(Colour colour, double alpha) const {
    // For 0xFF8000 a shift of 8 leaves 0x80, so green is 128 / 255, about 0.5.
    const auto channel = [colour](int shift) { return (colour >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgba(*this, channel(16), channel(8), channel(0), alpha);
}

void Canvas::setSource(const Bitmap& bitmap, int x, int y) const {
    cairo_set_source_surface(*this, surfaceOn(bitmap, bitmap.box()).get(), x, y);
}

}  // namespace doors::platform
