// Paints a stage into memory, and of each new picture only what has changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/pictures/pixel_box.h"
#include "stage/stage.h"

namespace doors::platform {

/// The stage's shapes must come from an SvgPictures.
class Painter {
public:
    Painter(int width, int height);
    ~Painter();

    /// Paints the root, then the overlay, stretched to the size. Returns what it repainted: empty if nothing changed.
    PixelBox paint(const Stage& stage);
    /// For idle time: one short step of drawing what the next touch may bring into sight. False once nothing is left
    /// to do until the picture changes.
    bool drawAhead(const Stage& stage);
    /// After a change of size, the next paint() paints everything.
    void resize(int width, int height);

    /// 32-bit xRGB in native byte order.
    const std::uint8_t* pixels() const;
    /// In bytes.
    int stride() const;
    int width() const;
    int height() const;
    /// Throws on failure.
    void writePng(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace doors::platform
