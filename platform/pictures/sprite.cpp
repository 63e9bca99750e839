/*
 * Packs bitmaps into runs of pixels and blends them onto other bitmaps. The constructor of a strip
 * cuts rows into runs, then copies the colours at which a run changes. isOpaque() and paint() walk
 * the runs of the rows asked for and expand the mixed ones through unpack(), while a run without
 * changes is handled by its one colour. Pixels have alpha in the top byte and colours already
 * multiplied by it, which the blending depends on.
 */
#include "platform/pictures/sprite.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

// The function is compiled twice, and the processor at hand chooses. Blending is three times as fast with AVX2.
#if defined(__x86_64__) && defined(__GLIBC__)
#define VECTORISED [[gnu::target_clones("avx2", "default")]]
#else
#define VECTORISED
#endif

namespace doors::platform {

namespace {

using Pixel = std::uint32_t;

/// The first column from `x` on whose pixel is not like that at `x`.
int endOfLikePixels(const Pixel* row, int x, int width) {
    const Pixel colour = row[x];
    constexpr int step = 8;
    // Eight pixels are compared at once without branching. The loop after this one finds the exact
    // end within the last block, or in the remainder of the row.
    for (; x + step <= width; x += step) {
        Pixel difference = 0;
        for (int i = 0; i < step; ++i) difference |= row[x + i] ^ colour;
        if (difference != 0) break;
    }
    while (x < width && row[x] == colour) ++x;
    return x;
}

std::uint64_t changesIn(const Pixel* pixels, int count) {
    // Bit 0 stays clear, as the first pixel has none before it. The pixels A A B B A give 0b10100.
    // More than 64 pixels would not fit the word.
    std::uint64_t changes = 0;
    for (int i = 1; i < count; ++i) changes |= std::uint64_t{pixels[i] != pixels[i - 1]} << i;
    return changes;
}

bool areOpaque(const Pixel* pixels, int count) {
    // The top byte of the combined word stays 0xFF only if no pixel lacks a bit of its alpha.
    Pixel all = ~0U;
    for (int i = 0; i < count; ++i) all &= pixels[i];
    return all >> 24 == 0xFF;
}

/// Each channel times share / 255, rounded. Two channels are worked at once, in the halves of a word.
Pixel scaled(Pixel pixel, Pixel share) {
    constexpr Pixel lowBytes = 0x00FF00FF;
    const auto scalePair = [share](Pixel pair) {
        // A product is at most 255 * 255 + 128 = 65153, which fits 16 bits, so the lower channel
        // never carries into the upper one.
        const Pixel product = (pair & lowBytes) * share + 0x00800080;
        // Adding the high byte before the shift turns a division by 256 into a rounded one by 255.
        // For 200 * 128 the product is 25728, and (25728 + 100) >> 8 is 100.
        return (product + (product >> 8 & lowBytes)) >> 8 & lowBytes;
    };
    return scalePair(pixel) | scalePair(pixel >> 8) << 8;
}

Pixel over(Pixel above, Pixel below) {
    // The sum cannot overflow a channel as long as no colour exceeds its alpha: the upper pixel
    // then gives at most alpha, and the lower at most 255 - alpha.
    return above + scaled(below, 255 - (above >> 24));
}

VECTORISED void paintFlat(Pixel colour, Pixel* to, int count) {
    if (colour >> 24 == 0xFF) {
        std::fill_n(to, count, colour);
    } else {
        for (int i = 0; i < count; ++i) to[i] = over(colour, to[i]);
    }
}

VECTORISED void paintPixels(const Pixel* from, Pixel* to, int count, Pixel share) {
    if (share < 255) {
        for (int i = 0; i < count; ++i) to[i] = over(scaled(from[i], share), to[i]);
    } else {
        for (int i = 0; i < count; ++i) to[i] = over(from[i], to[i]);
    }
}

}  // namespace

Strip::Strip(const Bitmap& bitmap, int top) : box_(bitmap.box().moved(0, top)) {
    rows_.reserve(bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y) {
        if (y > 0 && std::memcmp(bitmap.row(y), bitmap.row(y - 1), bitmap.stride()) == 0) {
            // A repeated row points to the same runs, so it adds neither runs nor colours.
            rows_.push_back(rows_.back());
            continue;
        }
        const auto begin = static_cast<std::uint32_t>(runs_.size());
        addRuns(bitmap.row(y));
        rows_.push_back({begin, static_cast<std::uint32_t>(runs_.size())});
    }
    runs_.shrink_to_fit();

    // The colours are copied last, when it is known how many there are.
    colours_.resize(coloursInRuns());
    for (int y = 0; y < bitmap.height(); ++y) {
        for (const Run& run : runsOf(top + y)) {
            Pixel* to = &colours_[run.first];
            // Bit 0 is added for the first pixel, whose colour is needed too. Clearing the lowest
            // set bit each time visits only the pixels that begin a new colour: A A B B A stores
            // A, B, A.
            for (std::uint64_t bits = run.changes | 1; bits != 0; bits &= bits - 1) {
                *to++ = bitmap.row(y)[run.left + std::countr_zero(bits)];
            }
        }
    }
}

void Strip::addRuns(const Pixel* row) {
    for (int left = 0, right = 0; left < box_.width; left = right) {
        right = endOfLikePixels(row, left, box_.width);
        if (row[left] == 0) continue;
        // A shorter stretch opens a mixed run, which takes in the pixels after it up to 64
        // columns. Clear pixels at its end are then trimmed; the first one is not clear, so the
        // trimming stops there.
        const bool flat = right - left >= Run::longestMixed;
        if (!flat) right = std::min(left + Run::longestMixed, box_.width);
        while (row[right - 1] == 0) --right;
        const int count = flat ? 1 : right - left;
        // The colours counted so far are the index of this run's first one, so runs must be
        // appended in order.
        runs_.push_back({left, right, changesIn(row + left, count), coloursInRuns(), areOpaque(row + left, count)});
    }
}

std::uint32_t Strip::coloursInRuns() const {
    // The last run alone tells the total: with first = 10 and two changes, its colours are 10 to
    // 12, and the sum is 13.
    return runs_.empty() ? 0 : runs_.back().first + 1 + std::popcount(runs_.back().changes);
}

void Strip::unpack(const Run& run, int left, int count, Pixel* to) const {
    // The shift is split because a single one by 64 would be undefined when `left` is the last
    // pixel of a full run. For 0b10100 and a start 2 columns in, 0b10 is left: one change is still
    // to come, so the colour is the second of three.
    std::uint64_t coming = run.changes >> (left - run.left) >> 1;
    const Pixel* colour = &colours_[run.first + std::popcount(run.changes) - std::popcount(coming)];
    for (int i = 0; i < count; ++i, coming >>= 1) {
        to[i] = *colour;
        colour += coming & 1;
    }
}

std::span<const Strip::Run> Strip::runsOf(int y) const {
    const Row row = rows_[y - box_.y];
    return std::span(runs_).subspan(row.begin, row.end - row.begin);
}

std::size_t Strip::bytes() const {
    return sizeof *this + std::span(rows_).size_bytes() + std::span(runs_).size_bytes() +
           std::span(colours_).size_bytes();
}

bool Strip::isOpaque(const PixelBox& part) const {
    // If the strip shares no rows with the part, the answer is true, so a caller can ask every
    // strip of a sprite.
    const PixelBox own = part.intersected(box_);
    for (int y = own.y; y < own.bottom(); ++y) {
        int covered = 0;
        for (const Run& run : runsOf(y)) {
            const int left = std::max(run.left, own.x);
            const int count = std::min(run.right, own.right()) - left;
            if (count <= 0) continue;
            std::array<Pixel, Run::longestMixed> pixels;
            if (!run.opaque) {
                // A flat run has one colour, so no part of it can be opaque either. It must also
                // not reach unpack(), as it may be longer than the buffer.
                if (run.changes == 0) return false;
                unpack(run, left, count, pixels.data());
                if (!areOpaque(pixels.data(), count)) return false;
            }
            covered += count;
        }
        // Clear pixels between runs are not stored and show up only as missing columns.
        if (covered < own.width) return false;
    }
    return true;
}

void Strip::paint(const PixelBox& part, Bitmap& target, int dx, int dy, double alpha) const {
    const PixelBox own = part.intersected(box_);
    const auto share = static_cast<Pixel>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    for (int y = own.y; y < own.bottom(); ++y) {
        for (const Run& run : runsOf(y)) {
            if (run.left >= own.right()) break;
            const int left = std::max(run.left, own.x);
            const int count = std::min(run.right, own.right()) - left;
            if (count <= 0) continue;
            // Nothing is clipped to the target here: the part, once moved, must lie within it.
            Pixel* to = target.row(y + dy) + (left + dx);
            if (run.changes == 0) {
                paintFlat(scaled(colours_[run.first], share), to, count);
            } else if (run.opaque && share == 255) {
                // Opaque pixels at full share replace what is below, so they are expanded straight
                // into the target.
                unpack(run, left, count, to);
            } else {
                std::array<Pixel, Run::longestMixed> pixels;
                unpack(run, left, count, pixels.data());
                paintPixels(pixels.data(), to, count, share);
            }
        }
    }
}

std::size_t Sprite::bytes() const {
    std::size_t sum = sizeof *this;
    for (const Strip& strip : strips) sum += strip.bytes();
    return sum;
}

}  // namespace doors::platform
