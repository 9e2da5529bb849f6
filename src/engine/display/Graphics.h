#pragma once
// Vector drawing for sprites and shapes: solid fills (even-odd) and strokes made of lines and
// quadratic curves, with rectangle, rounded rectangle, circle and ellipse helpers. Curves are
// flattened and fills cut into triangles once per change; the triangles are kept for each frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/display/Geometry.h"

namespace rf {

struct ShapeVertex {
  float x, y;        // local units
  float r, g, b, a;  // straight colour
};

class Graphics {
 public:
  explicit Graphics(std::function<void()> onChange = {}) : onChange_(std::move(onChange)) {}

  void clear();
  void beginFill(Rgb color, double alpha = 1);
  void endFill();
  // A thickness of 0 or below, or NaN, draws no lines.
  void lineStyle(double thickness, Rgb color = 0, double alpha = 1);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double controlX, double controlY, double anchorX, double anchorY);
  void drawRect(double x, double y, double w, double h);
  // Corner ellipse of ellipseW x ellipseH (ellipseH defaults to ellipseW).
  void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double w, double h);

  bool empty() const { return pieces_.empty(); }
  std::optional<Rect> bounds() const;
  bool hit(Point local) const;  // on a fill or within a stroke
  const std::vector<ShapeVertex>& triangles() const;

 private:
  using Contour = std::vector<Point>;
  struct Piece {
    bool stroke;
    double thickness;
    Rgb color;
    double alpha;
    std::vector<Contour> contours;
  };

  void changed();
  void moveCursor(Point p);
  void extend(Point p);
  void addClosed(const Contour& c);
  void tessellate() const;

  std::vector<Piece> pieces_;
  int fill_ = -1;                               // index of the open fill
  int stroke_ = -1;                             // index of the current line style
  bool fillOpen_ = false, strokeOpen_ = false;  // whether a contour is being extended
  Point cursor_;
  mutable bool stale_ = true;
  mutable std::vector<ShapeVertex> triangles_;
  std::function<void()> onChange_;
};

}  // namespace rf
