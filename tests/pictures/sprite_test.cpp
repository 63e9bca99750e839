/*
 * Checks Strip against Cairo: both paint the same part of a random bitmap over the same random
 * ground, and the results must be equal to the bit.
 */
#include "platform/pictures/sprite.h"

#include <gtest/gtest.h>

#include <random>

namespace doors::platform {
namespace {

/// Stretches of clear, flat and mixed pixels, opaque or not, of all lengths; and some rows twice.
Bitmap patchwork(std::mt19937& random, int width, int height) {
    Bitmap bitmap(width, height);
    const auto upTo = [&random](std::uint32_t limit) { return static_cast<std::uint32_t>(random() % (limit + 1)); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width;) {
            // Clear, opaque or anything between, with equal chances.
            const std::uint32_t alpha = std::array{0U, 255U, upTo(255)}[upTo(2)];
            const bool flat = upTo(1) == 0;
            std::uint32_t pixel = 0;
            for (const int end = std::min(width, x + 1 + static_cast<int>(upTo(90))); x < end; ++x) {
                // Colours never exceed alpha, as Cairo's premultiplied format demands. A flat
                // stretch keeps its first pixel.
                if (!flat || pixel == 0) pixel = alpha << 24 | upTo(alpha) << 16 | upTo(alpha) << 8 | upTo(alpha);
                bitmap.row(y)[x] = pixel;
            }
        }
        if (y > 0 && upTo(3) == 0) std::copy_n(bitmap.row(y - 1), width, bitmap.row(y));
    }
    return bitmap;
}

TEST(Strip, PaintsAnyPartAsCairoPaintsTheBitmap) {
    std::mt19937 random(1);
    const Bitmap drawing = patchwork(random, 203, 40);
    const Strip strip(drawing, 100);
    // The strip fills rows 100 to 139. The second part begins above it, and the third shares only
    // its last pixel, (202, 139), so parts must be cut to the strip.
    for (const PixelBox part : {strip.box(), PixelBox{17, 90, 101, 33}, PixelBox{202, 139, 9, 9}}) {
        for (const double alpha : {1.0, 0.4}) {
            // A copy of the generator gives both bitmaps the same ground, while the original moves
            // on to a new one for the next round.
            std::mt19937 twin = random;
            Bitmap painted = patchwork(random, 220, 50);
            const Bitmap expected = patchwork(twin, 220, 50);
            strip.paint(part, painted, 5, -97, alpha);

            const Canvas canvas(expected);
            // Row 100 moved by -97 lands on row 3, so the bitmap's own top is placed there.
            canvas.setSource(drawing, 5, 3);
            cairo_rectangle(canvas, part.x + 5, part.y - 97, part.width, part.height);
            cairo_clip(canvas);
            cairo_paint_with_alpha(canvas, alpha);
            // Whole bitmaps are compared, so a pixel painted outside the part fails too.
            EXPECT_TRUE(std::equal(painted.row(0), painted.row(50), expected.row(0))) << part.x << ' ' << alpha;
        }
    }
}

}  // namespace
}  // namespace doors::platform
