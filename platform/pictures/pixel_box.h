// Rectangles of whole pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "stage/geometry.h"

namespace doors::platform {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PixelBox between(double left, double top, double right, double bottom) {
        const auto whole = [](double edge) { return static_cast<int>(std::clamp(edge, -1e8, 1e8)); };
        const PixelBox box{whole(left), whole(top), whole(right) - whole(left), whole(bottom) - whole(top)};
        return box.empty() ? PixelBox{} : box;
    }
    /// Every pixel that the box touches.
    static PixelBox around(const Box& box) {
        return between(std::floor(box.x), std::floor(box.y), std::ceil(box.right()), std::ceil(box.bottom()));
    }

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    double area() const { return static_cast<double>(width) * height; }
    bool covers(const PixelBox& other) const { return intersected(other) == other; }
    PixelBox moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    PixelBox grown(int dx, int dy) const { return between(x - dx, y - dy, right() + dx, bottom() + dy); }
    PixelBox intersected(const PixelBox& o) const {
        return between(std::max(x, o.x), std::max(y, o.y), std::min(right(), o.right()),
                       std::min(bottom(), o.bottom()));
    }
    PixelBox united(const PixelBox& o) const {
        if (empty() || o.empty()) return empty() ? o : *this;
        return between(std::min(x, o.x), std::min(y, o.y), std::max(right(), o.right()),
                       std::max(bottom(), o.bottom()));
    }

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// Cuts a box into bands, one above the other, for threads to share: at most `most`, each of `smallestArea` or more.
inline std::vector<PixelBox> bandsOf(const PixelBox& box, double smallestArea, int most) {
    constexpr int thinnest = 8;
    const int count = std::clamp(std::min(static_cast<int>(box.area() / smallestArea), box.height / thinnest), 1, most);
    std::vector<PixelBox> bands;
    for (int i = 0; i < count; ++i) {
        const int top = box.height * i / count;
        bands.push_back({box.x, box.y + top, box.width, box.height * (i + 1) / count - top});
    }
    return bands;
}

/// To coordinates whose origin is the box's corner.
inline Matrix fromCornerOf(const PixelBox& box) {
    return Matrix::translation({-1.0 * box.x, -1.0 * box.y});
}

/// It turns boxes into boxes whose edges run along the pixels.
inline bool isUpright(const Matrix& m) {
    constexpr double noise = 1e-9;
    return std::abs(m.b) + std::abs(m.c) < noise || std::abs(m.a) + std::abs(m.d) < noise;
}

}  // namespace doors::platform
