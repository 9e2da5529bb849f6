/*
 * Records drawing calls as pieces, one for each fill or visible line style, and derives bounds,
 * hit tests and triangles from them when asked. A line or curve extends the open fill and the
 * current stroke together from one cursor, so beginFill and lineStyle must come before the lines
 * they are to catch. Every write goes through own(), which first splits off a shared drawing and
 * forgets the cached bounds. Calls that alter the outline end in changed(), which marks the
 * triangles stale and tells the owner; they are cut again at the next triangles() call.
 */
#include "engine/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rf {

namespace {

constexpr double kCurveStep = 3.0;  // units of curve length per flattened segment
constexpr int kMaxCurveSegments = 48;
constexpr int kMinCurveSegments = 4;

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// A length of 30 gives 10 segments; 3 is raised to 4 and 1000 is held to 48.
int segmentsFor(double length) {
  return std::clamp(static_cast<int>(std::ceil(length / kCurveStep)), kMinCurveSegments, kMaxCurveSegments);
}

// Quadratic curve points after `from`, ending exactly on `to`.
void flattenQuad(Point from, Point control, Point to, std::vector<Point>& out) {
  // The two legs through the control point are never shorter than the curve, so the segment count
  // errs on the fine side.
  const int n = segmentsFor(distance(from, control) + distance(control, to));
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1 - t;
    if (i == n) {
      out.push_back(to);
    } else {
      out.push_back({u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                     u * u * from.y + 2 * u * t * control.y + t * t * to.y});
    }
  }
}

void ellipseContour(double cx, double cy, double rx, double ry, std::vector<Point>& out) {
  // Measures the circle of the longer radius and doubles the count: a radius of 3 has a length of
  // about 18.8, so 7 segments become 14 points. The start is not repeated at the end, since
  // addClosed goes back to it.
  const int n = segmentsFor(2 * std::numbers::pi * std::max(std::abs(rx), std::abs(ry))) * 2;
  for (int i = 0; i < n; ++i) {
    const double t = 2 * std::numbers::pi * i / n;
    out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
}

double distanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  // The projection of p along the segment, from 0 at a to 1 at b. A segment without length has no
  // direction, so the distance is taken to a.
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return distance(p, {a.x + t * dx, a.y + t * dy});
}

// A polyline as one band of half-width h: mitred joins (bevelled past kMiterLimit), square
// ends on an open line, and no end on a closed one. Quads of the band do not overlap, so
// translucent lines stay even.
constexpr double kMiterLimit = 2.0;

template <class Emit>
void strokeBand(std::vector<Point> pts, double h, Emit&& emit) {
  // Repeated points would give segments of length zero, and normal() divides by the length.
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  if (pts.size() < 2) return;
  const bool closed = pts.size() > 2 && pts.front() == pts.back();
  // The repeated end point goes, as the index wraps from the last point to the first.
  if (closed) pts.pop_back();
  const std::size_t n = pts.size();
  auto normal = [&](std::size_t i) {  // of the segment from point i to the next
    const Point a = pts[i], b = pts[(i + 1) % n];
    const double len = distance(a, b);
    return Point{-(b.y - a.y) / len, (b.x - a.x) / len};
  };
  std::vector<Point> left(n), right(n);
  for (std::size_t i = 0; i < n; ++i) {
    const bool start = !closed && i == 0, end = !closed && i == n - 1;
    if (start || end) {
      const Point nn = normal(start ? 0 : n - 2);
      const Point along{nn.y * (start ? 1 : -1), -nn.x * (start ? 1 : -1)};  // back out of the line
      // An open end is pushed h beyond its point: a line from x = 0 to 10 with h = 1 covers -1 to
      // 11.
      const Point base{pts[i].x - along.x * h, pts[i].y - along.y * h};
      left[i] = {base.x + nn.x * h, base.y + nn.y * h};
      right[i] = {base.x - nn.x * h, base.y - nn.y * h};
      continue;
    }
    // The normals of the segments before and after the point; their sum points along the join's
    // middle.
    const Point n0 = normal((i + n - 1) % n), n1 = normal(i);
    Point m{n0.x + n1.x, n0.y + n1.y};
    const double ml = std::hypot(m.x, m.y);
    double k = h;
    if (ml > 1e-9) {
      m = {m.x / ml, m.y / ml};
      const double cosHalf = m.x * n1.x + m.y * n1.y;
      // The join must reach h / cosHalf to keep both sides h away from the line. Straight on that
      // is h, at a right angle about 1.41h, and the limit caps it at 2h.
      k = h / std::max(cosHalf, 1.0 / kMiterLimit);
    } else {
      m = n1;  // a full turn back
    }
    left[i] = {pts[i].x + m.x * k, pts[i].y + m.y * k};
    right[i] = {pts[i].x - m.x * k, pts[i].y - m.y * k};
  }
  const std::size_t segments = closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const std::size_t j = (i + 1) % n;
    emit(left[i]), emit(left[j]), emit(right[j]), emit(left[i]), emit(right[j]), emit(right[i]);
  }
}

// Horizontal edges are left out when these are built, so xAt never divides by zero.
struct Edge {
  Point a, b;  // a.y < b.y
  double xAt(double y) const { return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y); }
};

}  // namespace

Graphics::Data& Graphics::own() {
  // The copy has to come before the write, or every drawing sharing this data would change with
  // it.
  if (d_.use_count() > 1) d_ = std::make_shared<Data>(*d_);
  d_->boundsKnown = false;
  return *d_;
}

void Graphics::shareFrom(const Graphics& other) {
  // Already sharing the same data, so nothing changes and the owner is not told.
  if (d_ == other.d_) return;
  d_ = other.d_;
  if (onChange_) onChange_();
}

void Graphics::changed() {
  own().stale = true;
  if (onChange_) onChange_();
}

void Graphics::clear() {
  Data& d = own();
  d.pieces.clear();
  d.fill = d.stroke = -1;
  d.fillOpen = d.strokeOpen = false;
  d.cursor = {};
  changed();
}

void Graphics::beginFill(Rgb color, double alpha) {
  Data& d = own();
  d.pieces.push_back({false, 0, color, alpha, {}});
  // Kept as an index, since a pointer would not survive growth of the list or the copy made by
  // own().
  d.fill = static_cast<int>(d.pieces.size()) - 1;
  d.fillOpen = false;
}

void Graphics::endFill() {
  Data& d = own();
  d.fill = -1;
  d.fillOpen = false;
}

void Graphics::lineStyle(double thickness, Rgb color, double alpha) {
  Data& d = own();
  // The next line starts a new contour at the cursor, in the new piece.
  d.strokeOpen = false;
  if (!(thickness > 0)) {
    d.stroke = -1;
    return;
  }
  d.pieces.push_back({true, thickness, color, alpha, {}});
  d.stroke = static_cast<int>(d.pieces.size()) - 1;
}

void Graphics::moveCursor(Point p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  Data& d = own();
  d.cursor = p;
  // Only ends the open contours. The next extend() starts new ones, so moves alone store no
  // points.
  d.fillOpen = d.strokeOpen = false;
}

void Graphics::moveTo(double x, double y) { moveCursor({x, y}); }

void Graphics::extend(Point p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;  // a broken point would break the fill
  Data& d = own();
  auto grow = [&](int index, bool& open) {
    if (index < 0) return;
    auto& contours = d.pieces[static_cast<std::size_t>(index)].contours;
    // A contour starts at the cursor: a move to (0, 0) and a line to (5, 0) store both points.
    if (!open) contours.push_back({d.cursor});
    open = true;
    contours.back().push_back(p);
  };
  grow(d.fill, d.fillOpen);
  grow(d.stroke, d.strokeOpen);
  d.cursor = p;
}

void Graphics::lineTo(double x, double y) {
  extend({x, y});
  changed();
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
  std::vector<Point> pts;
  // Flattened from the cursor before any point is added, because extend() moves the cursor.
  flattenQuad(d_->cursor, {cx, cy}, {ax, ay}, pts);
  for (Point p : pts) extend(p);
  // Called once after the whole curve, so the owner hears of one change and not one for each
  // point.
  changed();
}

void Graphics::addClosed(const Contour& c) {
  if (c.empty()) return;
  // Cuts the shape off from any contour still open. The way back to the first point lets
  // strokeBand see a closed line, and the last move keeps later lines out of this contour.
  moveCursor(c.front());
  for (std::size_t i = 1; i < c.size(); ++i) extend(c[i]);
  extend(c.front());
  moveCursor(c.front());
  changed();
}

void Graphics::drawRect(double x, double y, double w, double h) {
  addClosed({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
  if (eh < 0) eh = ew;
  // Radii are half the corner ellipse and at most half the side, so corners never overlap: a width
  // of 10 with an ellipse width of 30 gives 5.
  const double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2),
               ry = std::min(std::abs(eh) / 2, std::abs(h) / 2);
  if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
  // Each corner is one quadratic curve with its control point on the corner.
  const double r = x + w, b = y + h;
  Contour c{{x + rx, y}, {r - rx, y}};
  flattenQuad({r - rx, y}, {r, y}, {r, y + ry}, c);
  c.push_back({r, b - ry});
  flattenQuad({r, b - ry}, {r, b}, {r - rx, b}, c);
  c.push_back({x + rx, b});
  flattenQuad({x + rx, b}, {x, b}, {x, b - ry}, c);
  c.push_back({x, y + ry});
  flattenQuad({x, y + ry}, {x, y}, {x + rx, y}, c);
  c.pop_back();  // back at the start
  addClosed(c);
}

void Graphics::drawCircle(double x, double y, double radius) {
  drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
  Contour c;
  ellipseContour(x + w / 2, y + h / 2, w / 2, h / 2, c);
  addClosed(c);
}

// Kept with the drawing, so the copies of a designed shape measure it once between them.
std::optional<Rect> Graphics::bounds() const {
  if (d_->boundsKnown) return d_->bounds;
  std::optional<Rect> box;
  for (const Piece& piece : d_->pieces) {
    const double pad = piece.stroke ? piece.thickness / 2 : 0;
    for (const Contour& c : piece.contours) {
      for (Point p : c) {
        const Rect r{p.x - pad, p.y - pad, 2 * pad, 2 * pad};
        // The first point sets the box as it is; uniting it with a default rect would pull in the
        // origin.
        box = box ? box->united(r) : r;
      }
    }
  }
  d_->bounds = box;
  d_->boundsKnown = true;
  return box;
}

bool Graphics::hit(Point p) const {
  for (const Piece& piece : d_->pieces) {
    if (piece.stroke) {
      for (const Contour& c : piece.contours) {
        for (std::size_t i = 1; i < c.size(); ++i) {
          if (distanceToSegment(p, c[i - 1], c[i]) <= piece.thickness / 2) return true;
        }
      }
      continue;
    }
    bool inside = false;  // even-odd over all contours of the fill
    for (const Contour& c : piece.contours) {
      for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        // Counts an edge only when its ends lie on different sides of p.y, with one end exclusive.
        // A corner shared by two edges is thus not counted twice, and the division below never
        // meets zero.
        if ((c[i].y > p.y) != (c[j].y > p.y) &&
            p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x) {
          inside = !inside;
        }
      }
    }
    if (inside) return true;
  }
  return false;
}

const std::vector<ShapeVertex>& Graphics::triangles() const {
  if (d_->stale) tessellate();
  return d_->triangles;
}

// Shared drawings are alike for all who share them, so their triangles are cut once for all.
void Graphics::tessellate() const {
  auto& out = d_->triangles;
  out.clear();
  d_->stale = false;
  for (const Piece& piece : d_->pieces) {
    const auto r = static_cast<float>(redOf(piece.color)), g = static_cast<float>(greenOf(piece.color)),
               b = static_cast<float>(blueOf(piece.color)), a = static_cast<float>(piece.alpha);
    auto emit = [&](Point p) {
      out.push_back({static_cast<float>(p.x), static_cast<float>(p.y), r, g, b, a});
    };
    if (piece.stroke) {
      for (const Contour& c : piece.contours) strokeBand(c, piece.thickness / 2, emit);
      continue;
    }
    // Even-odd fill by horizontal slabs: between two successive event heights, the edges that
    // cross the slab pair up left to right into trapezoids.
    std::vector<Edge> edges;
    std::vector<double> ys;
    for (const Contour& c : piece.contours) {
      // Starting j at the last point adds the edge back to the first, so a contour left open is
      // filled as if closed.
      for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        Point a = c[j], bb = c[i];
        ys.push_back(a.y);
        if (a.y == bb.y) continue;
        if (a.y > bb.y) std::swap(a, bb);
        edges.push_back({a, bb});
      }
    }
    for (std::size_t i = 0; i < edges.size(); ++i) {  // crossings split slabs too
      for (std::size_t j = i + 1; j < edges.size(); ++j) {
        const Edge &e = edges[i], &f = edges[j];
        const double lo = std::max(e.a.y, f.a.y), hi = std::min(e.b.y, f.b.y);
        if (!(lo < hi)) continue;
        const double d0 = e.xAt(lo) - f.xAt(lo), d1 = e.xAt(hi) - f.xAt(hi);
        // The gap between the edges changes sign, so they cross in between. With lo = 0, hi = 8,
        // d0 = -2 and d1 = 6 the fraction is 0.25 and the split falls at y = 2.
        if ((d0 < 0 && d1 > 0) || (d0 > 0 && d1 < 0)) ys.push_back(lo + (hi - lo) * d0 / (d0 - d1));
      }
    }
    std::sort(ys.begin(), ys.end());
    // Equal heights would make slabs without height.
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<std::pair<double, const Edge*>> cross;
    for (std::size_t s = 1; s < ys.size(); ++s) {
      // Edges may touch at the top or bottom of a slab but do not cross inside it, so their order
      // is read at mid-height.
      const double y0 = ys[s - 1], y1 = ys[s], mid = (y0 + y1) / 2;
      cross.clear();
      for (const Edge& e : edges) {
        if (e.a.y <= y0 && e.b.y >= y1) cross.emplace_back(e.xAt(mid), &e);
      }
      std::sort(cross.begin(), cross.end(), [](const auto& l, const auto& rr) { return l.first < rr.first; });
      // Edges at x = 0, 2, 8 and 10 fill 0 to 2 and 8 to 10, leaving the middle as a hole.
      for (std::size_t k = 0; k + 1 < cross.size(); k += 2) {
        const Edge &l = *cross[k].second, &rr = *cross[k + 1].second;
        const Point p0{l.xAt(y0), y0}, p1{rr.xAt(y0), y0}, p2{rr.xAt(y1), y1}, p3{l.xAt(y1), y1};
        emit(p0), emit(p1), emit(p2), emit(p0), emit(p2), emit(p3);
      }
    }
  }
}

}  // namespace rf
