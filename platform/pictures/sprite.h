// A finished drawing, kept as runs of pixels: what is clear costs nothing, and what is flat next to nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/pictures/bitmap.h"

namespace doors::platform {

/// Some whole rows of a sprite, which one thread has drawn.
class Strip {
public:
    Strip() = default;
    /// Packs a bitmap, which lies `top` rows down in the sprite.
    Strip(const Bitmap& bitmap, int top);

    const PixelBox& box() const { return box_; }
    std::size_t bytes() const;
    /// Whether all that it has of that part of the sprite is opaque.
    bool isOpaque(const PixelBox& part) const;
    /// Lays what it has of that part of the sprite over the target, moved by (dx, dy).
    void paint(const PixelBox& part, Bitmap& target, int dx, int dy, double alpha = 1) const;

private:
    /// A stretch of a row. Of neighbours that are alike, only the first is kept: gradients shrink severalfold by that.
    struct Run {
        static constexpr int longestMixed = 64;

        int left = 0;
        int right = 0;
        /// Bit n is set if its pixel n differs from the one before. A run without changes is flat, and of any length.
        std::uint64_t changes = 0;
        std::uint32_t first = 0;  ///< the index of its first colour
        bool opaque = false;
    };
    /// The indices of a row's runs. A row that is like the one above shares them.
    struct Row {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    void addRuns(const std::uint32_t* row);
    std::uint32_t coloursInRuns() const;
    /// Writes `count` pixels of a mixed run, from the column `left` on.
    void unpack(const Run& run, int left, int count, std::uint32_t* to) const;
    std::span<const Run> runsOf(int y) const;

    PixelBox box_;
    std::vector<Row> rows_;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> colours_;
};

struct Sprite {
    std::vector<Strip> strips;
    /// The pixels that are known to be opaque.
    PixelBox solid;

    std::size_t bytes() const;
};

}  // namespace doors::platform
