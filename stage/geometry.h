// Points, boxes and transforms, in stage units: x to the right, y downwards.
#pragma once

namespace doors {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const;
    bool overlaps(const Box& other) const { return !intersected(other).empty(); }
    Box intersected(const Box& other) const;
    /// The smallest box around both; an empty box adds nothing.
    Box united(const Box& other) const;

    friend bool operator==(const Box&, const Box&) = default;
};

/// An affine transform, with the coefficients in the order of SVG's matrix().
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degreesClockwise);

    Point map(Point point) const { return {a * point.x + c * point.y + e, b * point.x + d * point.y + f}; }
    /// The bounding box of the transformed box.
    Box map(const Box& box) const;
    bool invertible() const { return a * d != b * c; }
    Matrix inverse() const;

    /// Applies `inner` first, then `outer`.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner);
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

/// The direction of a point as seen from (0, 0), in degrees clockwise from the x axis: -180 to 180.
double directionOf(Point point);

/// The whole stage. A device stretches it to fill its screen.
inline constexpr Box stageBox{0, 0, 1280, 720};

}  // namespace doors
