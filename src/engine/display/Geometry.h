#pragma once
// Points, rectangles, 2x3 affine matrices and colour transforms in stage units.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rf {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return !(width > 0) || !(height > 0); }
  bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
  bool contains(Point p) const { return contains(p.x, p.y); }
  bool intersects(const Rect& o) const {
    return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  static Rect fromEdges(double l, double t, double r, double b) { return {l, t, r - l, b - t}; }
  // The union; an empty-sized rect with no area still counts by its position only if `this` is unset.
  Rect united(const Rect& o) const {
    return fromEdges(std::min(x, o.x), std::min(y, o.y), std::max(right(), o.right()),
                     std::max(bottom(), o.bottom()));
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // `outer * inner` applies inner first.
  friend Matrix operator*(const Matrix& o, const Matrix& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
  }
  double determinant() const { return a * d - b * c; }
  Matrix inverted() const {
    const double det = determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // The axis-aligned box around the transformed rect.
  Rect mapRect(const Rect& r) const {
    const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                        apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
      l = std::min(l, q.x);
      t = std::min(t, q.y);
      rr = std::max(rr, q.x);
      bb = std::max(bb, q.y);
    }
    return Rect::fromEdges(l, t, rr, bb);
  }
  friend bool operator==(const Matrix&, const Matrix&) = default;
};

// Colour as 0xRRGGBB.
using Rgb = std::uint32_t;
inline double redOf(Rgb c) { return ((c >> 16) & 0xFF) / 255.0; }
inline double greenOf(Rgb c) { return ((c >> 8) & 0xFF) / 255.0; }
inline double blueOf(Rgb c) { return (c & 0xFF) / 255.0; }

// Straight-alpha colour transform, channels in 0..1: c' = c * mul + add, a' = a * alphaMul.
struct ColorTransform {
  double redMul = 1, greenMul = 1, blueMul = 1, alphaMul = 1;
  double redAdd = 0, greenAdd = 0, blueAdd = 0;

  // A tint of `strength` (0..1) towards `color`.
  static ColorTransform tint(Rgb color, double strength) {
    const double k = 1 - strength;
    return {k, k, k, 1, redOf(color) * strength, greenOf(color) * strength, blueOf(color) * strength};
  }
  // A solid colour multiply, as text and vector fills use.
  static ColorTransform multiply(Rgb color, double alpha = 1) {
    return {redOf(color), greenOf(color), blueOf(color), alpha, 0, 0, 0};
  }
  // `outer * inner` applies inner first.
  friend ColorTransform operator*(const ColorTransform& o, const ColorTransform& i) {
    return {i.redMul * o.redMul,
            i.greenMul * o.greenMul,
            i.blueMul * o.blueMul,
            i.alphaMul * o.alphaMul,
            i.redAdd * o.redMul + o.redAdd,
            i.greenAdd * o.greenMul + o.greenAdd,
            i.blueAdd * o.blueMul + o.blueAdd};
  }
  friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace rf
