#include "platform/pictures/glow.h"

#include <array>
#include <vector>

namespace doors::platform {

namespace {

/// Three box blurs are as round as any number of them.
constexpr int passes = 3;

/// The width of the box whose three passes spread as far as `quality` passes of a box of `blur`.
double boxWidth(double blur, int quality) {
    return std::max(1.0, blur * std::sqrt(std::max(quality, 1) / static_cast<double>(passes)));
}

/// Pixels on each side that lie wholly in the box. The next one counts in part.
int radiusOf(double width) {
    return static_cast<int>((width - 1) / 2);
}

/// Blurs each of the rows, and returns them as columns.
std::vector<float> blurAndTranspose(const std::vector<float>& values, int length, int rows, double width) {
    const int radius = radiusOf(width);
    const auto fringe = static_cast<float>((width - 1) / 2 - radius);
    const auto share = static_cast<float>(1 / width);
    const int margin = radius + 1;
    std::vector<float> transposed(values.size());
    std::vector<float> from(length + 2 * margin);
    std::vector<float> to(from.size());
    for (int row = 0; row < rows; ++row) {
        std::copy_n(&values[row * length], length, &from[margin]);
        for (int pass = 0; pass < passes; ++pass) {
            float sum = 0;
            for (int i = margin; i < margin + radius; ++i) sum += from[i];
            for (int i = margin; i < margin + length; ++i) {
                sum += from[i + radius] - from[i - margin];
                to[i] = (sum + fringe * (from[i - margin] + from[i + margin])) * share;
            }
            from.swap(to);
        }
        for (int i = 0; i < length; ++i) transposed[i * rows + row] = from[margin + i];
    }
    return transposed;
}

}  // namespace

PixelBox reachOf(const Glow& glow, const PixelBox& box) {
    const auto reach = [&glow](double blur) { return passes * (radiusOf(boxWidth(blur, glow.quality)) + 1); };
    return box.grown(reach(glow.blurX), reach(glow.blurY));
}

void turnIntoGlow(Bitmap& bitmap, const Glow& glow) {
    std::uint32_t* pixels = bitmap.row(0);
    std::vector<float> cover(bitmap.bytes() / sizeof *pixels);
    for (std::size_t i = 0; i < cover.size(); ++i) cover[i] = static_cast<float>(pixels[i] >> 24) / 255;
    cover = blurAndTranspose(cover, bitmap.width(), bitmap.height(), boxWidth(glow.blurX, glow.quality));
    cover = blurAndTranspose(cover, bitmap.height(), bitmap.width(), boxWidth(glow.blurY, glow.quality));

    // Strength saturates gently, and the light falls off from the outline, where the cover is a half.
    // Simply cutting it off at 1 would turn a strong glow into a hard band.
    constexpr int levels = 2047;
    std::array<std::uint32_t, levels + 1> colours{};
    for (int level = 0; level <= levels; ++level) {
        const double share = static_cast<double>(level) / levels;
        const double light = 1 - std::exp(-std::max(glow.strength, 0.0) * share);
        const double alpha = std::clamp(glow.alpha, 0.0, 1.0) * light * std::sqrt(std::min(1.0, 2 * share));
        for (const int shift : {0, 8, 16, 24}) {
            const double channel = (glow.colour | 0xFF000000) >> shift & 0xFF;
            colours[level] |= static_cast<std::uint32_t>(std::lround(channel * alpha)) << shift;
        }
    }
    for (std::size_t i = 0; i < cover.size(); ++i) {
        pixels[i] = colours[std::clamp(static_cast<int>(cover[i] * levels), 0, levels)];
    }
}

}  // namespace doors::platform
