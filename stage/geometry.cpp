/*
 * Box and matrix arithmetic for placing clips and finding touches. Boxes stay upright: mapping one
 * through a rotation gives the upright box around the result, which may be larger than the
 * drawing. Empty boxes are neutral in unions and map to a default Box.
 */
#include "stage/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace doors {

namespace {
constexpr double radiansPerDegree = std::numbers::pi / 180;
}

bool Box::contains(Point point) const {
    // The right and bottom edges are outside, so a point on the border of two adjoining boxes is
    // in one of them only.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Box Box::intersected(const Box& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Box common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Boxes that lie apart would give a negative size here.
    return common.empty() ? Box{} : common;
}

Box Box::united(const Box& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::rotation(double degreesClockwise) {
    const double cosine = std::cos(degreesClockwise * radiansPerDegree);
    const double sine = std::sin(degreesClockwise * radiansPerDegree);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Box Matrix::map(const Box& box) const {
    if (box.empty()) return {};
    const Point centre = map(box.centre());
    // A quarter turn has a = 0 and c = -1, so a box of 320 x 50 becomes 50 wide and 320 high.
    const double width = std::abs(a) * box.width + std::abs(c) * box.height;
    const double height = std::abs(b) * box.width + std::abs(d) * box.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Matrix Matrix::inverse() const {
    // A zero determinant gives no usable matrix, which is why hit() asks invertible() first.
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
    const Point origin = outer.map(Point{inner.e, inner.f});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

double directionOf(Point point) {
    return std::atan2(point.y, point.x) / radiansPerDegree;
}

}  // namespace doors
